// Several terminals at once on one data directory: each starts and works, with its work files in
// a folder of its own that no other terminal's start-up touches while it runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/data_dir.h"
#include "support/menu_screens.h"
#include "support/other_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Permits 1234 and 1235, both of owners named SMITH: the name search lists two hits.
void storeTwoSmiths(const DataDir& dir) {
    PermitRecord ann = samplePermit();
    ann.permitNumber.set("01235");
    ann.owner.firstName.set("ANN");
    storePermits(dir, {samplePermit(), ann});
    dir.write("HINUM.SAV", "1235\r\n");
}

constexpr std::string_view kSmithSearch = "SN<Enter>smith<Enter>";

std::string times(int n, std::string_view keys) {
    std::string out;
    for (int i = 0; i < n; ++i) out += keys;
    return out;
}

bool showsText(const ScreenSnapshot& snap, std::string_view text) {
    for (const std::string& row : snap.text) {
        if (row.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(SeveralTerminals, TwoAtOnceEachSearchInTheirOwnFolderAndNeitherTouchesTheOthersList) {
    DataDir dir;
    storeTwoSmiths(dir);
    std::string firstList;
    std::string firstListAfterSecond;
    bool secondListWhileItRan = false;
    ReplayRun second;
    const ReplayRun first = replay(dir, std::string(kSmithSearch) + "<snap>V1235<Enter><snap>", {},
                                   [&](const ScreenSnapshot& snap) {
                                       if (snap.number != 1) return;
                                       firstList = dir.read("~T0001/~search.tmp");
                                       // The second terminal starts, searches and ends while the
                                       // first shows its list.
                                       second = replay(dir, std::string(kSmithSearch) + "<snap>",
                                                       {}, [&](const ScreenSnapshot& s) {
                                                           if (s.number == 1) {
                                                               secondListWhileItRan =
                                                                   dir.exists("~T0002/~search.tmp");
                                                           }
                                                       });
                                       firstListAfterSecond = dir.read("~T0001/~search.tmp");
                                   });
    EXPECT_EQ(firstList.size(), 2u * 72);
    EXPECT_EQ(firstListAfterSecond, firstList) << "the second terminal's start-up touched it";
    EXPECT_TRUE(secondListWhileItRan);
    EXPECT_EQ(second.screen(1).text, first.screen(1).text) << "the second lists the same hits";
    EXPECT_TRUE(showsText(first.screen(2), "ANN SMITH")) << "the first goes on from its list";
    EXPECT_FALSE(dir.exists("~search.tmp")) << "no work file in the shared directory";
    EXPECT_FALSE(fs::exists(dir.path() / "~T0001"));
    EXPECT_FALSE(fs::exists(dir.path() / "~T0002"));
}

TEST(SeveralTerminals, TheStartUpRemovesTheFolderOfATerminalThatEndedAndNoneOfOneThatRuns) {
    DataDir dir;
    const OtherTerminal running(dir.path());
    ASSERT_EQ(running.number(), 1);
    dir.write("~T0001/~search.tmp", "the running terminal's hits");
    // What a terminal stopped dead leaves: its folder, with work files and a folder in it.
    fs::create_directories(dir.path() / "~T0007" / "inside");
    dir.write("~T0007/~search.tmp", "left over");
    dir.write("~T0007/inside/~dump.tmp", "left over");
    dir.write("~search.tmp", "left over in the shared directory");
    std::vector<bool> ownFolder;
    const ReplayRun run = replay(dir, "<snap>X<snap>", {}, [&](const ScreenSnapshot&) {
        ownFolder.push_back(fs::is_directory(dir.path() / "~T0002"));
    });
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    EXPECT_EQ(ownFolder, (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(fs::exists(dir.path() / "~T0007"));
    EXPECT_FALSE(dir.exists("~search.tmp"));
    EXPECT_EQ(dir.read("~T0001/~search.tmp"), "the running terminal's hits");
    EXPECT_FALSE(fs::exists(dir.path() / "~T0002"));
}

// Its own ".tmp" files go at every start-up, as they went from the shared directory before.
TEST(SeveralTerminals, EveryStartUpDeletesTheWorkFilesOfItsOwnFolder) {
    DataDir dir;
    std::vector<bool> leftOver;
    replay(dir, "<snap>X<snap>", {}, [&](const ScreenSnapshot& snap) {
        leftOver.push_back(dir.exists("~T0001/~hival.tmp"));
        if (snap.number == 1) dir.write("~T0001/~hival.tmp", "a pass cut short");
    });
    EXPECT_EQ(leftOver, (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(fs::exists(dir.path() / "~T0001"));
}

// A terminal is in from its start to its end: through every start-up, until it quits, hands
// over to another program or starts itself again, and then its folder is gone.
TEST(SeveralTerminals, ATerminalIsInWhileItRunsAndLeavesWhenItEndsOrHandsOver) {
    struct Case {
        std::string keys;
        std::string_view ending;
    };
    const std::string restart =
        "SFSAAS" + times(7, "<Enter>") + "JONES<Enter>" + times(10, "<Enter>") + "m";
    const Case cases[] = {{"<snap>X<snap>QY", "the exit"},
                          {"<snap>X<snap>H", "the hand-over to HELP"},
                          {"<snap>X<snap>UC", "the hand-over to the settings program"}};
    for (const Case& c : cases) {
        DataDir dir;
        std::vector<int> terminals;
        replay(dir, c.keys, {},
               [&](const ScreenSnapshot&) { terminals.push_back(terminalsIn(dir.path())); });
        // The last snapshot is taken once the program has ended by itself.
        EXPECT_EQ(terminals, (std::vector<int>{1, 1, 0})) << c.ending;
        EXPECT_FALSE(fs::exists(dir.path() / "~T0001")) << c.ending;
    }
    // The full search's main-menu key starts the program again: the run before has let its
    // number go, so the fresh run takes it while another terminal holds the next one.
    DataDir dir;
    std::optional<OtherTerminal> other;
    std::vector<int> terminals;
    const ReplayRun run =
        replay(dir, "<snap>" + restart + "<snap>", {}, [&](const ScreenSnapshot& s) {
            if (s.number == 1) other.emplace(dir.path());
            terminals.push_back(terminalsIn(dir.path()));
        });
    ASSERT_TRUE(run.logged("handover kivaro61"));
    EXPECT_EQ(other->number(), 2);
    EXPECT_EQ(terminals, (std::vector<int>{2, 2, 2}));
    EXPECT_TRUE(fs::is_directory(dir.path() / "~T0002"));
    EXPECT_FALSE(fs::exists(dir.path() / "~T0001"));
}

// The settings may name another data directory: the next start-up leaves the first one and joins
// the other.
TEST(SeveralTerminals, TheTerminalMovesWithTheDataDirectory) {
    DataDir first;
    DataDir second;
    std::vector<std::pair<int, int>> in;
    replay(first, "<snap>X<snap>", {}, [&](const ScreenSnapshot& snap) {
        in.emplace_back(terminalsIn(first.path()), terminalsIn(second.path()));
        if (snap.number == 1) first.write("KIVARO61.cfg", second.read("KIVARO61.cfg"));
    });
    EXPECT_EQ(in, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {0, 1}}));
    EXPECT_FALSE(fs::exists(first.path() / "~T0001"));
}

// Nothing of a start-up waits for another terminal, nor refuses to run beside one.
TEST(SeveralTerminals, ASecondTerminalStartsAndEndsAsAProgramThatRan) {
    DataDir dir;
    const OtherTerminal first(dir.path());
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    TestMachine test(testOptions(dir, "QY", {}), dir.path(), [](const ScreenSnapshot&) {});
    EXPECT_EQ(runProgram(test.startRun()).kind, ProgramEnd::Kind::Exit);
}

}  // namespace
}  // namespace kv::test
