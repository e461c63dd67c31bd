#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "support/expected_screen.h"
#include "support/ordinary_user.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

// A data directory that is not there, or one the program may not write in, is no reason to
// show an error screen at every key: the program says which directory and why it cannot run
// there, and ends at a key as a program that could not run.
namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMissing = "THE DATA DIRECTORY DOES NOT EXIST. CANNOT RUN.";
constexpr std::string_view kMissingWhy =
    "THERE. CREATE IT, OR SET THE DATA DRIVE AND PATH OF KIVARO61.CFG.";
constexpr std::string_view kNotWritable = "THE DATA DIRECTORY CANNOT BE WRITTEN. CANNOT RUN.";
constexpr std::string_view kNotWritableWhy =
    "THERE: IT IS ON A READ-ONLY DISK, OR THIS USER MAY NOT WRITE THERE.";
constexpr std::string_view kStartedIn = "THE DIRECTORY KIVARO61 WAS STARTED IN";

// The screen that names the directory, in red on white.
ExpectedScreen expectedScreen(std::string_view headline, std::string_view named,
                              std::string_view why) {
    return {
        .text = numberedRows(
            {{10, rowAt(10, headline)},
             {12, rowAt(10, named)},
             {14,
              rowAt(10, "KIVARO61 KEEPS ALL ITS FILES IN THE DATA DIRECTORY AND NEEDS TO WRITE")},
             {15, rowAt(10, why)},
             {17, rowAt(10, "PRESS ANY KEY TO EXIT THIS PROGRAM....")},
             {24, rowAt(50, "press any key...")}}),
        .role = 'P',
        .cursor = {24, 66}};
}

// The run showed the screen and ended at the first key: the E typed after it reached nothing.
::testing::AssertionResult endedOnScreen(const ReplayRun& run, const ExpectedScreen& expected) {
    if (run.screens.size() != 2) {
        return ::testing::AssertionFailure()
               << run.screens.size() << " screens: the program did not end at the key\n"
               << run.last().format(false);
    }
    if (run.events != std::vector<std::string>{"end"}) {
        return ::testing::AssertionFailure() << "the run did more than end";
    }
    return showsScreen(run.screen(1), expected);
}

TEST(DataDirectory, NotThereEndsTheProgramWithTheScreenThatNamesIt) {
    DataDir dir;
    ConfigValues config;
    config.dataPath = dir.outside("gone");
    dir.write("KIVARO61.cfg", dir.configText(config));
    const ReplayRun run = replay(dir, "<snap>xE");
    EXPECT_TRUE(
        endedOnScreen(run, expectedScreen(kMissing, "C:" + dosPath(config.dataPath), kMissingWhy)));
    EXPECT_FALSE(fs::exists(config.dataPath));
}

// Exits 0 when the program started in dir, as an ordinary user, ends on the screen that says
// the data directory cannot be written and names it as named; prints what it showed otherwise.
[[noreturn]] void expectNotWritable(const DataDir& dir, std::string_view named) {
    becomeAnOrdinaryUser();
    const auto result = endedOnScreen(replay(dir, "<snap>xE"),
                                      expectedScreen(kNotWritable, named, kNotWritableWhy));
    if (!result) std::cerr << result.message();
    TestMachine test(testOptions(dir, "x", {}), dir.path(), [](const ScreenSnapshot&) {});
    const bool couldNotRun = runProgram(test.startRun()).kind == ProgramEnd::Kind::CannotRun;
    if (!couldNotRun) std::cerr << "the program did not end as one that could not run\n";
    std::_Exit(result && couldNotRun ? 0 : 1);
}

constexpr fs::perms kReadAndSearch = fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec;

TEST(DataDirectory, OneThisUserMayNotWriteInEndsTheProgramWithTheScreenThatNamesIt) {
    DataDir dir;
    openToEveryone(dir);
    ConfigValues config;
    config.dataPath = dir.path() / "readonly";
    fs::create_directory(config.dataPath);
    dir.write("KIVARO61.cfg", dir.configText(config));
    fs::copy_file(dir.path() / "KIVARO61.cfg", config.dataPath / "KIVARO61.cfg");
    fs::permissions(config.dataPath, kReadAndSearch);
    EXPECT_EXIT(expectNotWritable(dir, "C:" + dosPath(config.dataPath)),
                ::testing::ExitedWithCode(0), "");
}

// Before the first start-up has read the settings, the inspector list is created in the
// directory the program was started in.
TEST(DataDirectory, AStartInADirectoryThisUserMayNotWriteInEndsAtTheSameScreen) {
    DataDir dir;
    openToEveryone(dir);
    fs::permissions(dir.path(), kReadAndSearch);
    EXPECT_EXIT(expectNotWritable(dir, kStartedIn), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kv::test
