/*
 * Runs the program on a fresh data directory and checks its first snapshot.
 */
#include <gtest/gtest.h>

#include "support/replay_run.h"

namespace kv::test {
namespace {

TEST(MainMenu, ShowsOnAFreshDataDirectory) {
    DataDir dir;
    const ReplayRun run = replay(dir, "<snap>");
    const ScreenSnapshot& menu = run.screen(1);
    // The row is compared whole: 4 + 10 + 66 = 80 columns.
    EXPECT_EQ(menu.text[0], "    12-22-2026" + std::string(66, ' '));
    EXPECT_EQ(menu.text[4].substr(0, 24), std::string(24, ' '));
    EXPECT_TRUE(dir.exists("inspectr.lst"));
}

}  // namespace
}  // namespace kv::test
