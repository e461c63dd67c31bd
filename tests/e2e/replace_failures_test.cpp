#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "entry/entry_fixtures.h"
#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"
#include "support/traced_run.h"

// A file replaced whole is written to "~NAME.new" and renamed over the old one. A replace that
// fails at any of its calls leaves the old file and nothing of the new; one cut short by a kill
// leaves the temporary file, which the next start-up removes. strace fails or kills the call.
namespace kv::test {
namespace {

namespace fs = std::filesystem;

// A new permit from the main menu's E to the print question after its save.
const std::string kSavePermit = wholePermit() + "S<snap>";

TEST(ReplaceFailures, AFailedRaiseOfTheHighestNumberLeavesTheOldFileAndNoTemporaryOne) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    const struct {
        const char* call;
        const char* error;
        const char* cause;
    } cases[] = {
        {"ftruncate", "EIO", "ERROR 57 HAS OCCURRED IN LINE 3210 . HIT ANY KEY TO TRY AGAIN."},
        {"pwrite64", "ENOSPC", "ERROR 61 HAS OCCURRED IN LINE 3210 . HIT ANY KEY TO TRY AGAIN."},
        {"fsync", "EIO", "ERROR 57 HAS OCCURRED IN LINE 3210 . HIT ANY KEY TO TRY AGAIN."},
        {"close", "EIO", "ERROR 57 HAS OCCURRED IN LINE 3210 . HIT ANY KEY TO TRY AGAIN."},
        {"rename", "EIO", "ERROR 57 HAS OCCURRED IN LINE 3210 . HIT ANY KEY TO TRY AGAIN."},
    };
    for (const auto& c : cases) {
        DataDir dir;
        dir.write("HINUM.SAV", "999\r\n");  // no permit saved yet
        const std::string temporary = (dir.path() / "~HINUM.SAV.new").string();
        const std::string call(c.call);
        const auto screens = printedScreens(
            straced("-P " + shellWord(temporary) + " -e trace=" + call + " -e inject=" + call +
                        ":error=" + c.error + ":when=1",
                    replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), kSavePermit)));
        EXPECT_EQ(screens.empty() ? "" : screens[0][9], rowAt(10, c.cause)) << call;
        EXPECT_FALSE(dir.exists("~HINUM.SAV.new")) << call;
        EXPECT_EQ(dir.read("HINUM.SAV"), "999\r\n") << call;
        EXPECT_EQ(storedPermit(dir, 1).permitNumber.str(), "01000") << call << ": the permit saved";

        // The save is one journalled change: the next start-up finishes it.
        commandOutput(replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), ""));
        EXPECT_EQ(dir.read("HINUM.SAV"), "1000\r\n") << call;
    }
}

TEST(ReplaceFailures, AReplaceKilledAtEachCallLeavesWhatTheNextStartUpPutsRight) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    for (const std::string call : {"ftruncate", "pwrite64", "fsync", "close", "rename"}) {
        DataDir dir;
        dir.write("HINUM.SAV", "999\r\n");
        const std::string temporary = (dir.path() / "~HINUM.SAV.new").string();
        straced("-P " + shellWord(temporary) + " -e trace=" + call + " -e inject=" + call +
                    ":signal=KILL:when=1",
                replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), kSavePermit));
        EXPECT_TRUE(dir.exists("~HINUM.SAV.new")) << call << ": the kill left its file";
        EXPECT_EQ(dir.read("HINUM.SAV"), "999\r\n") << call;

        const auto screens =
            printedScreens(commandOutput(replayCommand(KIVARO61_REPLAY_PROGRAM, dir.path(), "")));
        EXPECT_TRUE(screens.size() == 1 && screens[0][3].find("MAIN MENU") != std::string::npos)
            << call << ": the next start-up shows the main menu";
        EXPECT_FALSE(dir.exists("~HINUM.SAV.new")) << call;
        EXPECT_EQ(dir.read("HINUM.SAV"), "1000\r\n") << call;
    }
}

// kivaro61-export says in words why it wrote nothing.
TEST(ReplaceFailures, TheExportNamesTheCauseAndLeavesNoFile) {
    if (!straceInstalled()) GTEST_SKIP() << "strace is not installed";
    DataDir dir;
    storeSample(dir);
    const std::string temporary = (dir.path() / "~OUT.csv.new").string();
    const std::string output = straced(
        "-P " + shellWord(temporary) + " -e trace=pwrite64 -e inject=pwrite64:error=ENOSPC:when=1",
        "cd " + shellWord(dir.path().string()) +
            " && " KIVARO61_EXPORT_PROGRAM " OUT.csv 2>&1; echo \"status $?\"");
    EXPECT_EQ(output,
              "kivaro61-export: cannot write OUT.csv: the disk is full (code 61)\nstatus 1\n");
    EXPECT_FALSE(dir.exists("OUT.csv"));
    EXPECT_FALSE(dir.exists("~OUT.csv.new"));
}

}  // namespace
}  // namespace kv::test
