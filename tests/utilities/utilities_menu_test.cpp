#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

constexpr struct {
    int row;
    std::string_view text;
} kEntries[] = {
    {8, "C - CHANGE SETTINGS"},      {9, "D - DELETE A RECORD"},
    {10, "P - DOS PROMPT"},          {11, "B - BACK UP DATABASE"},
    {12, "V - VIEW INSPECTOR LIST"}, {13, "A - ADD INSPECTOR TO LIST"},
    {15, "Q - QUIT THIS SECTION"},
};

// The menu's rows as code page 437 bytes: the title, the frame from row 6 to row 18 and from
// column 22 to column 60, the entries at column 30.
std::string expectedRow(int row) {
    const std::string side = "\xBA";
    if (row == 5) return line({{36, " UTILITIES"}});
    if (row == 6) return line({{22, "\xC9" + std::string(37, '\xCD') + "\xBB"}});
    if (row == 18) return line({{22, "\xC8" + std::string(37, '\xCD') + "\xBC"}});
    if (row < 7 || row > 17) return line({});
    for (const auto& entry : kEntries) {
        if (entry.row == row) return line({{22, side}, {30, entry.text}, {60, side}});
    }
    return line({{22, side}, {60, side}});
}

bool showsUtilitiesMenu(const ScreenSnapshot& s) {
    for (int row = 1; row <= 25; ++row) {
        if (s.bytes(row, 1, 80) != expectedRow(row)) return false;
    }
    return true;
}

TEST(UtilitiesMenu, ShowsItsEntriesInTheFrameCellForCell) {
    DataDir dir;
    const ScreenSnapshot menu = replay(dir, "U<snap>").screen(1);
    for (int row = 1; row <= 25; ++row) {
        EXPECT_EQ(menu.bytes(row, 1, 80), expectedRow(row)) << "row " << row;
    }
    // The entries in 4 on 7, everything else in 1 on 7.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            std::uint8_t expected = 0x71;
            for (const auto& entry : kEntries) {
                if (entry.row == row && column >= 30 &&
                    column < 30 + static_cast<int>(entry.text.size())) {
                    expected = 0x74;
                }
            }
            ASSERT_EQ(menu.attr(row, column), expected) << "row " << row << " column " << column;
        }
    }
    EXPECT_EQ(menu.border, 1);
}

TEST(UtilitiesMenu, KeysLeadToTheirTasksAndBack) {
    const struct {
        std::string_view keys;
        bool mainMenuAfter;
    } cases[] = {
        {"Q", true},          {"q", true},
        {"x", false},         {"<F5>", false},  // not offered: the menu is drawn again
        {"<Esc>", false},     {"P", false},     // the shell ran and ended
        {"b", false},         {"V ", false},    // the backup ran; the viewer left with a key
        {"A<Enter>n", false},
    };
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, "U" + std::string(c.keys) + "<snap>");
        EXPECT_EQ(static_cast<bool>(showsMainMenu(run.screen(1))), c.mainMenuAfter) << c.keys;
        EXPECT_EQ(showsUtilitiesMenu(run.screen(1)), !c.mainMenuAfter) << c.keys;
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
