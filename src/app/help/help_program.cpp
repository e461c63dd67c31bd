#include "app/help/help_program.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/companion.h"
#include "app/help/help_text.h"
#include "common/menu_screen.h"
#include "common/palette.h"
#include "platform/user_identity.h"
#include "runtime/context.h"
#include "runtime/text_viewer.h"

namespace kv {
namespace {

// Q is the way out, so topics take the other letters.
constexpr std::string_view kTopicKeys = "ABCDEFGHIJKLMNOPRSTUVWXYZ";
constexpr int kFirstRow = 6;
constexpr int kRowsPerColumn = 11;
constexpr int kColumns[] = {5, 42};

// A topic's entry gives the topic; Q's gives none.
using TopicEntry = MenuEntry<const HelpTopic*>;

// The topics in two columns, as many as there are letters and places for, then Q.
std::vector<TopicEntry> topicEntries(const std::vector<HelpTopic>& topics) {
    const std::size_t shown = std::min(
        topics.size(), std::min<std::size_t>(kTopicKeys.size(), 2 * std::size_t{kRowsPerColumn}));
    std::vector<TopicEntry> entries;
    for (std::size_t i = 0; i < shown; ++i) {
        const auto row = static_cast<int>(i) % kRowsPerColumn;
        const auto column = kColumns[static_cast<std::size_t>(i) / kRowsPerColumn];
        entries.push_back({kFirstRow + row, column, kTopicKeys[i], topics[i].title, &topics[i]});
    }
    entries.push_back({18, 28, 'Q', "BACK TO THE MAIN MENU", nullptr});
    return entries;
}

void drawTopicMenu(Screen& screen, const std::vector<TopicEntry>& entries) {
    drawMenu(screen, " HELP TOPICS", 16, 78, entries);
    screen.printAt(22, 30, "PRESS LETTER TO SELECT");
    paint(screen, Role::Menu);
}

}  // namespace

ProgramEnd helpProgram(Machine& machine) {
    RunState state;
    Recovery recovery([] {});
    // Not a terminal of the data directory: it never joins one.
    TerminalSession terminal(machine);
    Context ctx{machine, state, recovery, terminal};
    const std::vector<HelpTopic> topics = parseHelpText(builtInHelpText());
    const std::vector<TopicEntry> entries = topicEntries(topics);
    for (;;) {
        drawTopicMenu(ctx.screen(), entries);
        const HelpTopic* const topic = chosenAction(ctx.keyboard(), entries);
        if (!topic) return backToMainProgram();
        paint(ctx.screen(), Role::Menu);
        showText(ctx, topic->lines);
    }
}

}  // namespace kv
