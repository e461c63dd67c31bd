/*
 * Checks how running terminals get their numbers and folders, and how folders of ended ones are
 * cleared away. A number is held through a lock in a shared lock file, and the folder in the data
 * directory is named after it. A second process plays the other terminal and trades single
 * characters with the test, which fixes the order in which the two take their numbers.
 */
#include "journal/terminal_presence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "journal/lock_map.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/other_process.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: lockFile is built from dir, which has to exist first.
struct PresenceDir {
    test::DataDir dir;
    fs::path lockFile = dir.path() / kLockFileName;
};

// The parent folder must exist already, or the stream fails to open and no file is made, without
// an error.
void touch(const fs::path& file) {
    std::ofstream(file) << "left over";
}

// Another terminal: starts at 's' and tells its number as a digit, ends at 'q'.
test::OtherProcess otherTerminal(const PresenceDir& dir) {
    // The locks are opened inside the new process, so the number belongs to it and is given up
    // when it is killed.
    return test::OtherProcess([&](test::OtherProcess& self) {
        PosixFileIo io;
        NamedLocks locks(io, dir.lockFile);
        self.listen();
        TerminalPresence presence(io, locks, dir.dir.path());
        // One character is enough only for numbers 1 to 9.
        self.tell(static_cast<char>('0' + presence.number()));
        // Waiting here keeps presence alive, and with it the number.
        self.listen();
    });
}

TEST(TerminalPresence, FolderNamesCarryTheTerminalNumber) {
    EXPECT_EQ(terminalFolder(3), "~T0003");
    EXPECT_EQ(terminalFolder(9999), "~T9999");
    EXPECT_EQ(terminalOfFolder("~T0003"), 3);
    EXPECT_EQ(terminalOfFolder("~t0012"), 12);
    // Refused are number zero, too few or too many digits, letters, a missing tilde and a sign.
    for (const char* name : {"~T0000", "~T12", "~T00012", "~Tabcd", "T0003", "~T-001"}) {
        EXPECT_FALSE(terminalOfFolder(name)) << name;
    }
}

TEST(TerminalPresence, EachTerminalTakesTheFirstFreeNumberAndItsFolder) {
    PresenceDir dir;
    PosixFileIo io;
    NamedLocks locks(io, dir.lockFile);
    // Optional, so that reset can end this terminal in the middle of the test.
    std::optional<TerminalPresence> first(std::in_place, io, locks, dir.dir.path());
    test::OtherProcess other = otherTerminal(dir);
    other.say('s');
    EXPECT_EQ(first->number(), 1);
    EXPECT_EQ(other.heard(), '2');
    // Two terminals run, but the count leaves out those held through these same locks.
    EXPECT_EQ(otherTerminals(locks), 1);
    EXPECT_TRUE(fs::is_directory(dir.dir.path() / "~T0001"));
    EXPECT_TRUE(fs::is_directory(dir.dir.path() / "~T0002"));

    // The first ends: its folder goes and its number is the first free one again.
    touch(first->folder() / "~search.tmp");
    first.reset();
    EXPECT_FALSE(fs::exists(dir.dir.path() / "~T0001"));
    TerminalPresence again(io, locks, dir.dir.path());
    EXPECT_EQ(again.number(), 1);
    TerminalPresence third(io, locks, dir.dir.path());
    // 1 is held by again and 2 by the other process, so 3 is the first free number.
    EXPECT_EQ(third.number(), 3);
    // The other terminal is killed: it is counted no more, and its folder is left.
    other.kill();
    EXPECT_EQ(otherTerminals(locks), 0);
    EXPECT_TRUE(fs::is_directory(dir.dir.path() / "~T0002"));
}

TEST(TerminalPresence, AFolderLeftByAnEndedTerminalOfTheNumberIsEmptied) {
    PresenceDir dir;
    fs::create_directories(dir.dir.path() / "~T0001" / "deeper");
    touch(dir.dir.path() / "~T0001" / "~hival.tmp");
    touch(dir.dir.path() / "~T0001" / "deeper" / "x");
    PosixFileIo io;
    NamedLocks locks(io, dir.lockFile);
    TerminalPresence presence(io, locks, dir.dir.path());
    EXPECT_EQ(presence.number(), 1);
    EXPECT_TRUE(fs::is_empty(presence.folder()));
}

TEST(TerminalPresence, OnlyTheFoldersOfEndedTerminalsAreRemoved) {
    PresenceDir dir;
    PosixFileIo io;
    NamedLocks locks(io, dir.lockFile);
    test::OtherProcess other = otherTerminal(dir);
    other.say('s');
    // The paths below rely on these numbers, so the test stops if they differ.
    ASSERT_EQ(other.heard(), '1');
    TerminalPresence own(io, locks, dir.dir.path());
    ASSERT_EQ(own.number(), 2);
    const fs::path data = dir.dir.path();
    touch(data / "~T0001" / "~search.tmp");
    touch(own.folder() / "~dump.tmp");
    for (const char* ended : {"~T0003", "~t0004"}) {
        fs::create_directories(data / ended / "inner");
        touch(data / ended / "~search.tmp");
        touch(data / ended / "inner" / "held.prn");
    }
    touch(data / "~T0005");  // a file of that name, no folder
    // Two digits make no terminal folder name, so it must survive.
    fs::create_directory(data / "~T12");

    removeEndedTerminalFolders(io, locks, data);
    EXPECT_TRUE(fs::exists(data / "~T0001" / "~search.tmp"));
    EXPECT_TRUE(fs::exists(own.folder() / "~dump.tmp"));
    EXPECT_FALSE(fs::exists(data / "~T0003"));
    EXPECT_FALSE(fs::exists(data / "~t0004"));
    EXPECT_TRUE(fs::exists(data / "~T0005"));
    EXPECT_TRUE(fs::exists(data / "~T12"));
    // Removing them took nobody's number.
    EXPECT_FALSE(locks.holds(presenceLock(3)));
    EXPECT_EQ(otherTerminals(locks), 1);
}

}  // namespace
}  // namespace kv
