#include <gtest/gtest.h>

#include <string>

#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

TEST(UtilitiesMenu, ShowsItsEntriesInTheFrameCellForCell) {
    DataDir dir;
    EXPECT_TRUE(showsScreen(replay(dir, "U<snap>").screen(1), utilitiesMenuScreen()));
}

TEST(UtilitiesMenu, KeysLeadToTheirTasksAndBack) {
    const struct {
        std::string_view keys;
        bool mainMenuAfter;
    } cases[] = {
        {"Q", true},          {"q", true},
        {"x", false},         {"<F5>", false},       // not offered: the menu is drawn again
        {"<Esc>", false},     {"P", false},          // the shell ran and ended
        {"b", false},         {"V ", false},         // the backup ran; the viewer left with a key
        {"A<Enter>n", false}, {"lq<Enter>", false},  // the change log's prompt left with Q
        {"N ", false},        {"r ", false},         // no inspectors to correct or retire
    };
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, "U" + std::string(c.keys) + "<snap>");
        EXPECT_TRUE(
            showsScreen(run.screen(1), c.mainMenuAfter ? mainMenuScreen() : utilitiesMenuScreen()))
            << c.keys;
    }
}

TEST(UtilitiesMenu, RunsTheShellAndTheBackupProgramOfTheDataDirectory) {
    DataDir dir;
    const ReplayRun run = replay(dir, "UPB");
    EXPECT_TRUE(run.logged("run sh"));
    // An argument vector: "*.*" reaches the backup program as it stands.
    EXPECT_TRUE(run.logged("run " + (dir.path() / "backup").string() + " *.* a:/s"));

    DataDir capitals;
    capitals.write("BACKUP", "");
    EXPECT_TRUE(replay(capitals, "UB")
                    .logged("run " + (capitals.path() / "BACKUP").string() + " *.* a:/s"));
}

TEST(UtilitiesMenu, ChangeSettingsHandsOverToTheDataDirectorysConfig) {
    DataDir dir;
    const ReplayRun run = replay(dir, "UcXXX");
    EXPECT_TRUE(run.logged("handover " + (dir.path() / "config").string()));
    EXPECT_EQ(run.events.back(), "end");
    EXPECT_EQ(run.screens.size(), 1u);  // the run ended at the hand-over
}

}  // namespace
}  // namespace kv::test
