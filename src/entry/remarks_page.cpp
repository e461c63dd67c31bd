/*
 * Asks for the two remarks in turn and leaves them in the caller's answers.
 */
#include "common/text.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"

namespace kv {
namespace {

// Starting in column 2, 78 characters end in column 79, inside the 80-column row.
constexpr EntryField kRemark1{3, 3, "ENTER REMARK #1:", 5, 2, 78};
constexpr EntryField kRemark2{9, 3, "ENTER REMARK #2", 11, 2, 78};

}  // namespace

void remarksPage(Context& ctx, PermitAnswers& answers) {
    setUpEntryPage(ctx, KeyLine::LaterPage);
    answers.remark1 = askField(ctx, kRemark1, repeat(' ', 78), F10::RedoPage);
    answers.remark2 = askField(ctx, kRemark2, repeat(' ', 78), F10::RedoPage);
}

}  // namespace kv
