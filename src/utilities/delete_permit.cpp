#include "utilities/delete_permit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numeric.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "records/permit_file.h"
#include "startup/blank_permit.h"

namespace kv {
namespace {

constexpr std::size_t kLongestAnswer = 5;

// The dialog from its first step: every file closed, the banner, the asterisks under the answer.
void beginDialog(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7, 1);
    screen.cls();
    closeAllFiles(ctx.machine);
    screen.color(15, 1);
    const std::string blanks = repeat(' ', 30);
    printTexts(screen,
               {{8, 25, blanks}, {9, 25, "    DELETE A PERMIT RECORD    "}, {10, 25, blanks}});
    screen.color(4, 7, 1);
    printTexts(screen, {{15, 49, "*****"}, {14, 54, "B"}});
    screen.color(15, 0);
    screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
    screen.color(4, 7);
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

char askOnLastRow(Context& ctx, std::string_view question) {
    ctx.screen().color(15, 0);
    ctx.screen().printAt(25, 30, question);
    ctx.screen().color(4, 7);
    return ctx.keyboard().choice("YN");
}

}  // namespace

void deletePermitDialog(Context& ctx) {
    for (;;) {
        beginDialog(ctx);
        ctx.screen().locate(14, 25);
        const std::string answer = ctx.keyboard().itemAnswer("ENTER PERMIT TO DELETE: ", false);
        if (upper(answer) == "Q") return;
        const auto permit = permitToDelete(answer, ctx.state.recordBase);
        if (!permit) continue;
        if (askOnLastRow(ctx, " DELETE PERMIT? (Y/N) ") == 'Y') blankPermit(ctx, *permit);
        if (askOnLastRow(ctx, "     QUIT?  (Y/N)     ") == 'Y') returnToMainLoop(ctx.machine);
    }
}

}  // namespace kv
