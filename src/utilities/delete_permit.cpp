#include "utilities/delete_permit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/bottom_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "platform/screen.h"
#include "records/permit_file.h"
#include "runtime/blank_permit.h"
#include "runtime/permit_claim.h"
#include "runtime/permit_slot.h"

namespace kv {
namespace {

constexpr std::size_t kLongestAnswer = 5;
// The dialog's texts begin at this column; the rows from kFirstFreeRow on, below the answer,
// are free for what the dialog says about the number.
constexpr int kDialogColumn = 25;
constexpr int kFirstFreeRow = 17;

// The dialog from its first step: every file closed, the banner, the asterisks under the answer.
void beginDialog(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    closeAllFiles(ctx.machine);
    paint(screen, Role::Banner);
    const std::string blanks = repeat(' ', 30);
    printTexts(screen,
               {{8, 25, blanks}, {9, 25, "    DELETE A PERMIT RECORD    "}, {10, 25, blanks}});
    paintPage(screen, Role::Prompt);
    printTexts(screen, {{15, 49, "*****"}, {14, 54, "B"}});
    paint(screen, Role::KeyLine);
    screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
    paint(screen, Role::Prompt);
}

// The permit an answer names, or nothing when the dialog must start again. A number whose slot
// would come before the first one (a fraction just above recordBase rounds down) is refused too.
std::optional<std::int32_t> permitToDelete(std::string_view answer, std::int32_t recordBase) {
    if (answer.empty() || answer.size() > kLongestAnswer) return std::nullopt;
    const double value = numericValue(answer);
    if (value < 1 || value > kHighestPermitNumber) return std::nullopt;
    const auto permit = static_cast<std::int32_t>(roundHalfEven(value));
    if (permit <= recordBase) return std::nullopt;
    return permit;
}

// A line below the answer, from the dialog's column to the edge, so that it covers whatever
// stood there before.
void showBelow(Screen& screen, int row, std::string_view text) {
    paint(screen, Role::Menu);
    screen.printAt(row, kDialogColumn, padRight(text, kScreenColumns + 1 - kDialogColumn));
    paint(screen, Role::Prompt);
}

void showNotOnFile(Screen& screen) {
    showBelow(screen, kFirstFreeRow, "NUMBER NOT ON FILE - TRY AGAIN   ");
}

// Which permit the question is about: the number its slot holds, the owner and the site.
void showPermit(Screen& screen, const PermitRecord& record) {
    showBelow(screen, kFirstFreeRow, "PERMIT NO. " + record.permitNumber.str() + "B");
    showBelow(screen, kFirstFreeRow + 1, "OWNER      " + record.owner.fullName());
    showBelow(screen, kFirstFreeRow + 2,
              "SITE       " + record.streetNumber.trimmed() + " " + record.streetName.trimmed());
}

bool yesOnLastRow(Context& ctx, std::string_view question) {
    return yesAtBottom(ctx.screen(), ctx.keyboard(), {30, question, Role::KeyLine, Role::Prompt});
}

enum class Asked {
    Asked,             // the delete question was answered
    NotOnFile,         // the slot holds no permit
    ChangedElsewhere,  // another terminal is changing the permit
};

// The permit claimed, shown as it stands and deleted on Y.
Asked askAndDelete(Context& ctx, std::int32_t permit) {
    const std::optional<LockSet> claim = claimPermit(ctx, permit);
    if (!claim) return Asked::ChangedElsewhere;
    // A slot past the end, never written or deleted holds no permit; blanking it would write a
    // record there (and grow the file up to it) for nothing.
    const PermitRecord record = readPermitSlot(ctx, Step::DeleteReadSlot, permit);
    if (numericValue(record.permitNumber.str()) < 1) return Asked::NotOnFile;
    showPermit(ctx.screen(), record);
    if (yesOnLastRow(ctx, " DELETE PERMIT? (Y/N) ")) blankPermit(ctx, permit);
    return Asked::Asked;
}

}  // namespace

void deletePermitDialog(Context& ctx) {
    bool notOnFile = false;  // the answer before was a number whose slot holds no permit
    for (;;) {
        beginDialog(ctx);
        if (notOnFile) showNotOnFile(ctx.screen());
        notOnFile = false;
        ctx.screen().locate(14, kDialogColumn);
        const std::string answer = ctx.keyboard().itemAnswer("ENTER PERMIT TO DELETE: ", false);
        if (upper(answer) == "Q") return;
        const auto permit = permitToDelete(answer, ctx.state.recordBase);
        if (!permit) continue;
        const Asked asked = askAndDelete(ctx, *permit);
        notOnFile = asked == Asked::NotOnFile;
        if (asked != Asked::Asked) continue;
        if (yesOnLastRow(ctx, "     QUIT?  (Y/N)     ")) returnToMainLoop(ctx.machine);
    }
}

}  // namespace kv
