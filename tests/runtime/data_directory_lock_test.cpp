#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/data_dir.h"
#include "support/other_copy.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

// A data directory that a first run has set up, with a permit number saved and a temporary
// file left over (start-up would delete it).
void setUp(const DataDir& dir) {
    replay(dir, "");
    dir.write("HINUM.SAV", "1007\r\n");
    dir.write("~search.tmp", "left over");
}

TEST(OneUserAtATime, ASecondCopyShowsTheInUseScreenEndsAtAKeyAndTouchesNothing) {
    DataDir dir;
    setUp(dir);
    const OtherCopy first(dir.path());
    const auto before = dir.contents();

    // The E would open the new permit entry if the program went on after the key.
    const ReplayRun run = replay(dir, "<snap>x<snap>E");
    ASSERT_EQ(run.screens.size(), 2u) << "the program did not end at the key";
    const ScreenSnapshot& screen = run.screen(1);
    EXPECT_EQ(screen.text[9], rowAt(17, "THE PERMIT FILES ARE IN USE ON ANOTHER TERMINAL."));
    EXPECT_EQ(screen.text[23], rowAt(50, "press any key..."));
    EXPECT_EQ(screen.attr(10, 17), 0x74);
    EXPECT_EQ(screen.border, 1);
    EXPECT_EQ(run.events, std::vector<std::string>{"end"});
    EXPECT_EQ(dir.contents(), before);
}

// The exit status says that the program did not run.
TEST(OneUserAtATime, ASecondCopyEndsAsAProgramThatCouldNotRun) {
    DataDir dir;
    setUp(dir);
    const OtherCopy first(dir.path());
    TestMachine test(testOptions(dir, "x", {}), dir.path(), [](const ScreenSnapshot&) {});
    EXPECT_EQ(runProgram(test.startRun()).kind, ProgramEnd::Kind::CannotRun);
}

TEST(OneUserAtATime, TheNextStartWorksOnceTheOtherCopyHasEnded) {
    DataDir dir;
    setUp(dir);
    OtherCopy first(dir.path());
    EXPECT_NE(replay(dir, "<snap>").screen(1).text[9].find("IN USE"), std::string::npos);
    first.end();
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_EQ(run.screen(1).text[3], rowAt(36, "MAIN MENU"));
    EXPECT_FALSE(dir.exists("~search.tmp"));
}

TEST(OneUserAtATime, TheDirectoryIsHeldWhileTheProgramRunsAndThroughEveryStartUp) {
    DataDir dir;
    std::vector<bool> heldAtSnapshot;
    // X is a key the menu does not offer: the whole start-up runs again on the lock it holds.
    // The last snapshot is taken when the keys have run out.
    const ReplayRun run = replay(dir, "<snap>X<snap>", {}, [&](const ScreenSnapshot&) {
        heldAtSnapshot.push_back(directoryLocked(dir.path()));
    });
    EXPECT_EQ(heldAtSnapshot, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(run.screen(2).text[3], rowAt(36, "MAIN MENU"));
    EXPECT_FALSE(directoryLocked(dir.path()));
}

TEST(OneUserAtATime, TheLockMovesWithTheDataDirectory) {
    DataDir first;
    DataDir second;
    std::vector<std::pair<bool, bool>> held;
    replay(first, "<snap>X<snap>", {}, [&](const ScreenSnapshot& snap) {
        held.emplace_back(directoryLocked(first.path()), directoryLocked(second.path()));
        // The settings now name the second directory; the next start-up enters it.
        if (snap.number == 1) first.write("KIVARO61.cfg", second.read("KIVARO61.cfg"));
    });
    EXPECT_EQ(held,
              (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, true}}));
}

}  // namespace
}  // namespace kv::test
