/*
 * Checks the table that gives each named lock its place in the lock file. The places form one
 * order in which locks are to be taken, so the sequence listed in the first test is a rule for the
 * callers, not just a layout. The other tests turn locks into names and back, find the lock under
 * which a file is replaced, and tell which terminal a presence lock belongs to.
 */
#include "journal/lock_map.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace kv {
namespace {

TEST(LockMap, TheOffsetsRunInTheOrderLocksAreTaken) {
    const std::vector<NamedLock> order = {
        claimLock(0),
        claimLock(1234),
        claimLock(99999),
        permitNumberLock(),
        *fileLock("INSPCALL.FIL"),
        historyLock(0),
        historyLock(1234),
        historyLock(99999),
        *fileLock("INSPECTR.LST"),
        *fileLock("KIVARO61.cfg"),
        *fileLock("REPAIRED.DBF"),
        *fileLock("schedule.fil"),
        journalLock(),
        presenceLock(1),
        presenceLock(kMostTerminals),
    };
    // Comparing neighbours is enough, since the order carries over from pair to pair. The journal
    // comes after the claims, histories and data files, so it can be waited for while those are
    // held.
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(order[i - 1], order[i]) << order[i - 1].name() << " / " << order[i].name();
    }
}

TEST(LockMap, EachLockHasAName) {
    struct Case {
        NamedLock lock;
        const char* name;
    };
    // Permit numbers are padded to five digits and terminals to four. fileLock takes a file name
    // in any case, but the lock's name has one fixed spelling.
    const Case cases[] = {
        {claimLock(1234), "claim 01234"},
        {claimLock(99999), "claim 99999"},
        {permitNumberLock(), "permit number"},
        {historyLock(7), "history 00007"},
        {*fileLock("inspcall.fil"), "INSPCALL.FIL"},
        {*fileLock("SCHEDULE.FIL"), "schedule.fil"},
        {*fileLock("kivaro61.cfg"), "KIVARO61.cfg"},
        {journalLock(), "KIVARO61.JNL"},
        {presenceLock(3), "presence 0003"},
        {reportFilesLock(), "report files"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.lock.name(), c.name);
        EXPECT_EQ(NamedLock::fromName(c.name), c.lock) << c.name;
    }
}

TEST(LockMap, NamesOfNoLockAndNumbersOutOfRangeAreRefused) {
    // Names must match exactly: 1234 lacks a digit, 0000 has the right width but terminals start
    // at 1, and inspcall.fil is in the wrong case for fromName.
    for (const char* name :
         {"claim 1234", "claim 123456", "claim -1234", "history 1234x", "presence 0000",
          "presence 10000", "inspcall.fil", "BUILDING.DBF", "permit  number", ""}) {
        EXPECT_FALSE(NamedLock::fromName(name)) << name;
    }
    EXPECT_FALSE(fileLock("BUILDING.DBF"));
    EXPECT_FALSE(fileLock("HINUM.SAV"));  // under the permit-number lock
    // A number out of range throws, whereas an unknown name gives an empty result. Permits run
    // from 0 to 99999 and terminals from 1 to kMostTerminals.
    EXPECT_THROW(claimLock(100000), std::out_of_range);
    EXPECT_THROW(historyLock(-1), std::out_of_range);
    EXPECT_THROW(presenceLock(0), std::out_of_range);
    EXPECT_THROW(presenceLock(kMostTerminals + 1), std::out_of_range);
}

TEST(LockMap, AFileReplacedWholeIsReplacedUnderItsLock) {
    struct Case {
        const char* file;
        std::optional<NamedLock> lock;
    };
    // HINUM.SAV has no lock of its own and goes under the permit number's. Names ending in .CSV,
    // in either case, share the report lock, but the ending alone is no such name.
    const Case cases[] = {
        {"HINUM.SAV", permitNumberLock()},
        {"schedule.fil", fileLock("schedule.fil")},
        {"PERMITS.CSV", reportFilesLock()},
        {"lapsing.csv", reportFilesLock()},
        {"CENSUS-2026-11.CSV", reportFilesLock()},
        {"BUILDING.DBF", std::nullopt},
        {".CSV", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(replaceLock(c.file), c.lock) << c.file;
}

TEST(LockMap, PresenceBytesTellTheirTerminal) {
    EXPECT_EQ(terminalOfPresence(presenceLock(42)), 42);
    EXPECT_EQ(terminalOfPresence(firstPresenceLock()), 1);
    EXPECT_EQ(terminalOfPresence(lastPresenceLock()), kMostTerminals);
    EXPECT_FALSE(terminalOfPresence(journalLock()));
    EXPECT_FALSE(terminalOfPresence(claimLock(3)));
}

}  // namespace
}  // namespace kv
