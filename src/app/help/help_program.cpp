#include "app/help/help_program.h"

#include <string>
#include <vector>

#include "app/companion.h"
#include "app/help/help_text.h"
#include "common/palette.h"
#include "common/title_box.h"
#include "runtime/context.h"
#include "runtime/text_viewer.h"

namespace kv {
namespace {

// Q is the way out, so topics take the other letters.
constexpr std::string_view kTopicKeys = "ABCDEFGHIJKLMNOPRSTUVWXYZ";
constexpr int kFirstRow = 6;
constexpr int kRowsPerColumn = 11;
constexpr int kColumns[] = {5, 42};

void drawTopicMenu(Screen& screen, const std::vector<HelpTopic>& topics) {
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, " HELP TOPICS", 16, 78);
    paint(screen, Role::Prompt);
    for (std::size_t i = 0; i < topics.size(); ++i) {
        const auto row = static_cast<int>(i) % kRowsPerColumn;
        const auto column = kColumns[static_cast<std::size_t>(i) / kRowsPerColumn];
        screen.printAt(kFirstRow + row, column,
                       std::string(1, kTopicKeys[i]) + " - " + topics[i].title);
    }
    screen.printAt(18, 28, "Q - BACK TO THE MAIN MENU");
    screen.printAt(22, 30, "PRESS LETTER TO SELECT");
    paint(screen, Role::Menu);
}

}  // namespace

ProgramEnd helpProgram(Machine& machine) {
    RunState state;
    Recovery recovery([] {});
    Context ctx{machine, state, recovery};
    std::vector<HelpTopic> topics = parseHelpText(builtInHelpText());
    const std::size_t shown =
        std::min(topics.size(), std::min<std::size_t>(kTopicKeys.size(), 2 * kRowsPerColumn));
    topics.resize(shown);
    const std::string offered = std::string(kTopicKeys.substr(0, shown)) + "Q";
    for (;;) {
        drawTopicMenu(ctx.screen(), topics);
        const char key = ctx.keyboard().choice(offered);
        if (key == 'Q') return backToMainProgram();
        paint(ctx.screen(), Role::Menu);
        showText(ctx, topics[kTopicKeys.find(key)].lines);
    }
}

}  // namespace kv
