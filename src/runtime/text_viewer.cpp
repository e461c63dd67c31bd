/*
 * Pages text on the screen, waiting for a key after each full page and once at the end. An empty
 * text shows just the closing prompt.
 */
#include "runtime/text_viewer.h"

#include <string>
#include <vector>

#include "common/palette.h"

namespace kv {
namespace {

constexpr int kPageLines = 24;

void promptOnLastRow(Context& ctx, std::string_view text) {
    Screen& screen = ctx.screen();
    screen.locate(25, 45);
    paint(screen, Role::Prompt);
    screen.print(text);
    paint(screen, Role::TextPage);
    ctx.keyboard().getKey();
}

}  // namespace

void showTextFile(Context& ctx, std::string_view dosName, Step step) {
    std::vector<std::string> lines;
    ctx.recovery.run(step, [&] { lines = ctx.files().readLines(dosName); });
    showText(ctx, lines);
}

void showText(Context& ctx, const std::vector<std::string>& lines) {
    Screen& screen = ctx.screen();
    screen.cls();
    int counter = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ++counter;
        if (counter < kPageLines) {
            screen.printLine(lines[i]);
            continue;
        }
        screen.print(lines[i]);
        screen.locate(25, 45);
        // A full last page gets only the closing prompt: 48 lines make two pages and one "More",
        // 50 lines make three pages and two.
        if (i + 1 == lines.size()) break;
        promptOnLastRow(ctx, "...More...(any key)");
        counter = 0;
        screen.cls();
    }
    promptOnLastRow(ctx, "... press any key");
}

}  // namespace kv
