#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "support/ordinary_user.h"
#include "support/replay_run.h"

// A directory the program may search but not list is not a directory whose files are missing:
// the failure says that permission was denied. Run as a user the permissions hold for (the
// test drops root's rights in a child process, which the death-test machinery runs).
namespace kv::test {
namespace {

namespace fs = std::filesystem;

// The row of the screen as the error screen writes it at column 10.
std::string at10(std::string_view text) {
    std::string row(9, ' ');
    row += text;
    row.resize(80, ' ');
    return row;
}

// Exits 0 when the program started in dir shows the generic error screen for code 70 at step,
// with the cause in words; prints what it showed otherwise.
[[noreturn]] void expectPermissionDenied(const DataDir& dir, std::string_view step) {
    becomeAnOrdinaryUser();
    const ReplayRun run = replay(dir, "<snap>");
    const ScreenSnapshot& shown = run.screen(1);
    const std::string error =
        at10("ERROR 70 HAS OCCURRED IN LINE " + std::string(step) + " . HIT ANY KEY TO TRY AGAIN.");
    const bool ok = shown.text[9] == error && shown.text[11] == at10("PERMISSION DENIED");
    if (!ok) std::cerr << shown.format(false);
    std::_Exit(ok ? 0 : 1);
}

// The program may find and write files there, but not list the directory.
constexpr fs::perms kUnlisted = fs::perms::owner_all | fs::perms::group_write |
                                fs::perms::group_exec | fs::perms::others_write |
                                fs::perms::others_exec;

TEST(UnreadableDirectory, ConfigurationInADirectoryThatCannotBeListed) {
    DataDir dir;
    openToEveryone(dir);
    // The names differ in case from those the program asks for, so it must list the directory.
    fs::rename(dir.path() / "KIVARO61.cfg", dir.path() / "kivaro61.cfg");
    dir.write("inspectr.lst", "");
    fs::permissions(dir.path() / "inspectr.lst", fs::perms::all);
    fs::permissions(dir.path() / "kivaro61.cfg", fs::perms::all);
    fs::permissions(dir.path(), kUnlisted);
    EXPECT_EXIT(expectPermissionDenied(dir, "1050"), ::testing::ExitedWithCode(0), "");
}

TEST(UnreadableDirectory, DataDirectoryThatCannotBeListed) {
    DataDir dir;
    openToEveryone(dir);
    // The configuration sends the program into "locked", where the first step that must list it
    // looks for the folders of terminals that have ended.
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    ConfigValues config;
    config.dataPath = locked;
    dir.write("KIVARO61.cfg", dir.configText(config));
    dir.write("inspectr.lst", "");
    for (const char* name : {"KIVARO61.cfg", "inspectr.lst"}) {
        fs::permissions(dir.path() / name, fs::perms::all);
    }
    fs::permissions(locked, kUnlisted);
    EXPECT_EXIT(expectPermissionDenied(dir, "1092"), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kv::test
