#include "utilities/permit_notes.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "common/bottom_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/quoted_lines.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "common/title_box.h"
#include "history/history_file.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

// The permit a note is for, or nothing when the user quits.
std::optional<std::int32_t> askPermit(Context& ctx) {
    Screen& screen = ctx.screen();
    const RunState& state = ctx.state;
    readHighestNumberAgain(ctx);
    const double lowest = std::max(1, state.firstPermitNumber());
    const double highest = std::min(state.highestPermitNumber, kHighestPermitNumber);
    paintPage(screen, Role::Menu);
    screen.cls();
    for (;;) {
        titleBox(screen, "WRITE NOTE ON PERMIT", 4, 39);
        paint(screen, Role::KeyLine);
        screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
        paint(screen, Role::Prompt);
        screen.printAt(13, 47, "*****");
        screen.locate(12, 27);
        const std::string answer = ctx.keyboard().itemAnswer("    PERMIT NUMBER ", true);
        if (answer.empty() || upper(answer) == "Q") return std::nullopt;
        // The number's value names the file and the key, whatever was typed around it, so that
        // "012345" is permit 12345 and no text can lead out of the history folder.
        const double value = numericValue(answer);
        if (value >= lowest && value <= highest) {
            return static_cast<std::int32_t>(roundHalfEven(value));
        }
        ctx.speaker().beep();
        paint(screen, Role::Prompt);
        screen.cls();
        screen.printAt(8, 26, "NUMBER OUT OF RANGE - TRY AGAIN");
        screen.printAt(12, 41, repeat(' ', 6));
    }
}

std::string askNote(Context& ctx) {
    Screen& screen = ctx.screen();
    printTexts(screen, {{16, 28, "COMMENT (MAX. THREE LINES)"}, {17, 28, repeat('*', 26)}});
    paint(screen, Role::KeyLine);
    screen.printAt(25, 30, "PRESS ENTER WHEN DONE ");
    paint(screen, Role::Prompt);
    screen.locate(18, 1);
    return ctx.keyboard().lineInput();
}

// The dialog's screens set the menu border when they are cleared: the menu colours after the
// question keep it.
bool yesOnLastRow(Context& ctx, int column, std::string_view question) {
    return yesAtBottom(ctx.screen(), ctx.keyboard(),
                       {column, question, Role::Attention, Role::Menu});
}

}  // namespace

void writeNote(Context& ctx) {
    for (;;) {
        const auto permit = askPermit(ctx);
        if (!permit) return;
        const std::string note = askNote(ctx);
        if (yesOnLastRow(ctx, 30, "     SAVE (Y/N)      ")) {
            const std::string line = quotedLine({entryKey(*permit, ctx.clock().today()), note});
            makeChange(ctx, Step::WriteNote, {"note", *permit, {historyLock(*permit)}},
                       [&](Change& change) {
                           change.appendLines(ctx.state.historyName(*permit), {line});
                           return true;
                       });
        }
        if (yesOnLastRow(ctx, 33, "  QUIT (Y/N)  ")) return;
    }
}

}  // namespace kv
