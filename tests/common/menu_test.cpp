#include "common/menu.h"

#include <gtest/gtest.h>

#include <string>

#include "common/palette.h"
#include "support/flow_run.h"

namespace kv::test {
namespace {

constexpr MenuEntry<char> kEntries[] = {
    {25, 8, 'S', "SEARCH MORE", 's'},
    {25, 27, 'V', "VIEW PERMITS", 'v'},
    {25, 47, 'Q', "QUIT", 'q', " = "},
};

// The action given for the keys typed, by the menu function named.
struct KeyCase {
    const char* keys;
    char chosen;   // chosenAction
    char offered;  // chosenAction with V not offered
    char pressed;  // pressedAction on the first key; 0 for none
};

TEST(Menu, TheKeysGiveTheActionOfTheirLetter) {
    const KeyCase cases[] = {
        {"v", 'v', 0, 'v'},    {"s", 's', 's', 's'},
        {"xq", 'q', 'q', 0},    // a letter no entry offers waits, or is none
        {"<F1>V", 'v', 0, 0},   // so does a key without a character
        {"vq", 'v', 'q', 'v'},  // V waits like a key not offered
    };
    for (const KeyCase& c : cases) {
        DataDir dir;
        char chosen = 0;
        char offered = 0;
        char pressed = 0;
        runFlow(dir, c.keys,
                [&](Context& ctx) { chosen = chosenAction(ctx.keyboard(), kEntries); });
        runFlow(dir, c.keys, [&](Context& ctx) {
            offered = chosenAction(ctx.keyboard(), kEntries,
                                   [](const MenuEntry<char>& e) { return e.letter != 'V'; });
        });
        runFlow(dir, c.keys, [&](Context& ctx) {
            const char* action = pressedAction(ctx.keyboard(), kEntries);
            pressed = action ? *action : '\0';
        });
        EXPECT_EQ(chosen, c.chosen) << c.keys;
        EXPECT_EQ(offered, c.offered) << c.keys;
        EXPECT_EQ(pressed, c.pressed) << c.keys;
    }
}

// A strip is one text over its whole width: blanks around and between the entries, in the
// colours in effect, and the cursor after its last column.
TEST(Menu, AStripIsDrawnAsOneText) {
    DataDir dir;
    const FlowRun run = runFlow(dir, "", [](Context& ctx) {
        paint(ctx.screen(), Role::KeyLine);
        drawStrip(ctx.screen(), {25, 2, 60, " LEAD"}, kEntries);
    });
    EXPECT_EQ(run.last().bytes(25, 1, 80),
              "  LEAD S - SEARCH MORE    V - VIEW PERMITS    Q = QUIT" + std::string(26, ' '));
    EXPECT_EQ(run.last().attr(25, 24), 0x0F);  // between two entries
    EXPECT_EQ(run.last().attr(25, 61), 0x0F);  // the strip's last column
    EXPECT_EQ(run.last().attr(25, 62), 0x71);  // as the start-up cleared it
    EXPECT_EQ(run.last().cursorColumn, 62);
}

}  // namespace
}  // namespace kv::test
