#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/data_dir.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

// Another copy of the program on another terminal, as far as the lock file goes: its own open
// of the file, locked exclusively.
class OtherCopy {
  public:
    explicit OtherCopy(const DataDir& dir)
        : fd_(::open((dir.path() / "KIVARO61.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX | LOCK_NB) != 0) ADD_FAILURE() << "cannot lock";
    }
    ~OtherCopy() { end(); }
    OtherCopy(const OtherCopy&) = delete;
    OtherCopy& operator=(const OtherCopy&) = delete;
    void end() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
};

// Whether anyone holds the lock of the directory, tried without waiting.
bool locked(const std::filesystem::path& dir) {
    const int fd = ::open((dir / "KIVARO61.LCK").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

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
    const OtherCopy first(dir);
    const auto before = dir.contents();

    // The E would open the new permit entry if the program went on after the key.
    const ReplayRun run = replay(dir, "<snap>x<snap>E");
    ASSERT_EQ(run.screens.size(), 2u) << "the program did not end at the key";
    // In red on white, as the screens that stop a start-up are.
    EXPECT_TRUE(showsScreen(
        run.screen(1),
        {.text = numberedRows({{10, rowAt(17, "THE PERMIT FILES ARE IN USE ON ANOTHER TERMINAL.")},
                               {12, rowAt(17, "ONLY ONE COPY OF KIVARO61 AT A TIME MAY USE THEM.")},
                               {13, rowAt(17, "PRESS ANY KEY TO EXIT THIS PROGRAM....")},
                               {24, rowAt(50, "press any key...")}}),
         .role = 'P',
         .cursor = {24, 66}}));
    EXPECT_EQ(run.events, std::vector<std::string>{"end"});
    EXPECT_EQ(dir.contents(), before);
}

// The exit status says that the program did not run.
TEST(OneUserAtATime, ASecondCopyEndsAsAProgramThatCouldNotRun) {
    DataDir dir;
    setUp(dir);
    const OtherCopy first(dir);
    TestMachine test(testOptions(dir, "x", {}), dir.path(), [](const ScreenSnapshot&) {});
    EXPECT_EQ(runProgram(test.startRun()).kind, ProgramEnd::Kind::CannotRun);
}

TEST(OneUserAtATime, TheNextStartWorksOnceTheOtherCopyHasEnded) {
    DataDir dir;
    setUp(dir);
    OtherCopy first(dir);
    EXPECT_NE(replay(dir, "<snap>").screen(1).text[9].find("IN USE"), std::string::npos);
    first.end();
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    EXPECT_FALSE(dir.exists("~search.tmp"));
}

TEST(OneUserAtATime, TheDirectoryIsHeldWhileTheProgramRunsAndThroughEveryStartUp) {
    DataDir dir;
    std::vector<bool> heldAtSnapshot;
    // X is a key the menu does not offer: the whole start-up runs again on the lock it holds.
    // The last snapshot is taken when the keys have run out.
    const ReplayRun run = replay(dir, "<snap>X<snap>", {}, [&](const ScreenSnapshot&) {
        heldAtSnapshot.push_back(locked(dir.path()));
    });
    EXPECT_EQ(heldAtSnapshot, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    EXPECT_FALSE(locked(dir.path()));
}

TEST(OneUserAtATime, TheLockMovesWithTheDataDirectory) {
    DataDir first;
    DataDir second;
    std::vector<std::pair<bool, bool>> held;
    replay(first, "<snap>X<snap>", {}, [&](const ScreenSnapshot& snap) {
        held.emplace_back(locked(first.path()), locked(second.path()));
        // The settings now name the second directory; the next start-up enters it.
        if (snap.number == 1) first.write("KIVARO61.cfg", second.read("KIVARO61.cfg"));
    });
    EXPECT_EQ(held,
              (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}, {false, true}}));
}

}  // namespace
}  // namespace kv::test
