/*
 * Draws the prompt for a permit number, reads the answer and tests whether a permit can have that
 * number. The constructor clears the screen once, while ask() draws over what stands, so a message
 * put up by refuse() is still there at the next ask(). The answer comes back as typed, so turning
 * it into a number for inRange() is the caller's part.
 */
#include "runtime/permit_number_prompt.h"

#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "common/title_box.h"
#include "records/permit_file.h"
#include "runtime/shared_values.h"

namespace kv {

PermitNumberPrompt::PermitNumberPrompt(Context& ctx, std::string_view title,
                                       std::string_view prompt)
    : ctx_(ctx), title_(title), prompt_(prompt) {
    paintPage(ctx.screen(), Role::Menu);
    ctx.screen().cls();
}

std::optional<std::string> PermitNumberPrompt::ask() {
    Screen& screen = ctx_.screen();
    const RunState& state = ctx_.state;
    // The range offered is the one on file now, whatever other terminals have saved.
    readHighestNumberAgain(ctx_);
    titleBox(screen, title_, 4, 39);
    screen.printAt(2, 50,
                   "RANGE " + numberText(state.firstPermitNumber()) + " to " +
                       numberText(state.highestPermitNumber));
    screen.locate(25, 30);
    paint(screen, Role::KeyLine);
    screen.print(" Q - QUIT THIS SECTION ");
    screen.locate(12, 27);
    paint(screen, Role::Prompt);
    const std::string answer = ctx_.keyboard().itemAnswer(prompt_, true);
    if (upper(answer) == "Q") return std::nullopt;
    return answer;
}

bool PermitNumberPrompt::inRange(double number) const {
    const std::int32_t recordBase = ctx_.state.recordBase;
    // With a recordBase of 999, 999.3 passes the first three tests but falls in slot 0 and is
    // refused. The highest number issued plays no part, so a number above the range shown can
    // pass.
    return number > recordBase && number >= 1 && number <= kHighestPermitNumber &&
           slotForValue(number, recordBase) >= 1;
}

void PermitNumberPrompt::refuse(std::string_view message) {
    Screen& screen = ctx_.screen();
    screen.cls();
    paint(screen, Role::Menu);
    screen.printAt(8, 26, message);
}

}  // namespace kv
