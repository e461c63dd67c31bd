#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "journal/lock_map.h"
#include "journal/named_locks.h"
#include "platform/posix_file_io.h"
#include "support/menu_screens.h"
#include "support/other_terminal.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// A whole file is replaced through "~NAME.new", renamed over it once written and flushed. One
// cut short (a kill, a power loss) leaves that file, never the only copy of anything: the
// start-up removes it, and nothing else that is not its own.
TEST(LeftoverFiles, TheStartUpRemovesWhatAReplaceCutShortLeftAndNothingElse) {
    DataDir dir;
    const std::vector<std::string> leftovers = {"~HINUM.SAV.new", "~schedule.fil.new",
                                                "~KIVARO61.cfg.new", "~PERMITS.CSV.NEW"};
    const std::vector<std::string> kept = {"HINUM.SAV", "notes.new", "~notes.txt", "HINUM.SAV.new",
                                           "~HINUM.SAV.new.txt"};
    for (const std::string& name : leftovers) dir.write(name, "half a file");
    dir.write("HINUM.SAV", "1004\r\n");
    for (const std::string& name : kept) {
        if (!dir.exists(name)) dir.write(name, "someone's");
    }
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    for (const std::string& name : leftovers) EXPECT_FALSE(dir.exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(dir.exists(name)) << name;
    EXPECT_EQ(dir.read("HINUM.SAV"), "1004\r\n");
}

// Another terminal may be replacing a shared file at this moment: a leftover of a file replaced
// under a lock goes only while that lock can be taken, one of a file without a lock only when no
// other terminal is in.
TEST(LeftoverFiles, WhatAnotherTerminalMayBeReplacingNowIsLeftToIt) {
    struct Case {
        std::string name;
        bool lockHeld;       // another terminal holds the lock of the file
        bool otherTerminal;  // another terminal is in
        bool removed;
    };
    const Case cases[] = {
        {"~HINUM.SAV.new", true, true, false},    {"~HINUM.SAV.new", false, true, true},
        {"~schedule.fil.new", true, true, false}, {"~INSPCALL.FIL.new", false, true, true},
        {"~PERMITS.CSV.new", true, true, false},  {"~PERMITS.CSV.new", false, true, true},
        {"~PERMITS.TXT.new", false, true, false}, {"~PERMITS.TXT.new", false, false, true},
    };
    for (const Case& c : cases) {
        DataDir dir;
        dir.write(c.name, "half a file");
        const std::string target = c.name.substr(1, c.name.size() - 5);
        PosixFileIo io;
        NamedLocks locks(io, dir.path() / kLockFileName);
        if (c.lockHeld) locks.take(*replaceLock(target), LockKind::Exclusive, LockWait::Try);
        std::optional<OtherTerminal> other;
        if (c.otherTerminal) other.emplace(dir.path());
        const ReplayRun run = replay(dir, "<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen())) << c.name;
        EXPECT_EQ(dir.exists(c.name), !c.removed) << c.name << " " << c.lockHeld;
    }
}

}  // namespace
}  // namespace kv::test
