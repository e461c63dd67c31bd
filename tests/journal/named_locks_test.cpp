/*
 * Checks locks that keep out both other processes and other threads of the same one, and the sets
 * that take several of them at once. A second process plays the other terminal: the test sends it
 * single characters, and it takes or releases a lock and answers. That is how a test sees from
 * outside whether a lock is really held. NamedLocks counts how often its holder took a lock, while
 * LockSet sorts the locks it is given, takes them in the order of the lock map and releases them
 * when it is destroyed.
 */
#include "journal/named_locks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "journal/lock_set.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/other_process.h"

namespace kv {
namespace {

using test::OtherProcess;

// The path is made from dir, so dir must be declared first.
struct LockFile {
    test::DataDir dir;
    std::filesystem::path path = dir.path() / "KIVARO61.LCK";
};

// Another terminal that takes lock when the test says 't' and tells 'T' (or 'F' when it could
// not); at 'r' it tells 'R', releases it and tells 'D'; it ends at 'q'.
OtherProcess otherTerminal(const std::filesystem::path& lockFile, NamedLock lock,
                           LockKind kind = LockKind::Exclusive) {
    return OtherProcess([=](OtherProcess& self) {
        PosixFileIo io;
        NamedLocks locks(io, lockFile);
        // The loop ends at '\0' as well as at 'q', so the process does not go on when there is no
        // further command.
        for (char c = self.listen(); c != 'q' && c != '\0'; c = self.listen()) {
            // A try rather than a wait, so the process can answer 'F' and go on listening when the
            // lock is taken.
            if (c == 't') self.tell(locks.take(lock, kind, LockWait::Try) ? 'T' : 'F');
            if (c == 'r') {
                self.tell('R');
                locks.release(lock);
                self.tell('D');
            }
        }
    });
}

// Another terminal that holds lock already.
OtherProcess otherHolding(const std::filesystem::path& lockFile, NamedLock lock) {
    OtherProcess other = otherTerminal(lockFile, lock);
    other.say('t');
    // Throws because googletest's ASSERT macros work only in functions that return void.
    if (other.heard() != 'T') throw std::runtime_error("the other terminal could not take it");
    return other;
}

// Whether another terminal could take lock now.
bool freeElsewhere(const std::filesystem::path& lockFile, NamedLock lock,
                   LockKind kind = LockKind::Exclusive) {
    // A new process is started for each question. It is told to quit afterwards, so that a lock it
    // got is not kept from the test.
    OtherProcess other = otherTerminal(lockFile, lock, kind);
    other.say('t');
    const bool taken = other.heard() == 'T';
    other.say('q');
    return taken;
}

TEST(NamedLocks, ALockHeldByAnotherTerminalIsRefusedUntilItGoes) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    OtherProcess other = otherHolding(file.path, claimLock(1234));
    EXPECT_FALSE(locks.take(claimLock(1234), LockKind::Exclusive, LockWait::Try));
    EXPECT_FALSE(locks.take(claimLock(1234), LockKind::Shared, LockWait::Try));
    EXPECT_TRUE(locks.take(claimLock(1235), LockKind::Exclusive, LockWait::Try));
    // The range covers all claims, yet the result is 1: the other terminal's 1234 counts, this
    // one's own 1235 does not.
    EXPECT_EQ(locks.heldElsewhere(claimLock(0), claimLock(99999)), 1);
    // Killed in the middle of its change: the permit is free at once.
    other.kill();
    EXPECT_TRUE(locks.take(claimLock(1234), LockKind::Exclusive, LockWait::Try));
    EXPECT_EQ(locks.heldElsewhere(claimLock(0), claimLock(99999)), 0);
}

TEST(NamedLocks, SharedLocksGoTogetherAndKeepAnExclusiveOneOut) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    ASSERT_TRUE(locks.take(journalLock(), LockKind::Shared, LockWait::Try));
    EXPECT_TRUE(freeElsewhere(file.path, journalLock(), LockKind::Shared));
    EXPECT_FALSE(freeElsewhere(file.path, journalLock(), LockKind::Exclusive));
    locks.release(journalLock());
    EXPECT_TRUE(freeElsewhere(file.path, journalLock(), LockKind::Exclusive));
}

TEST(NamedLocks, AWaitEndsWhenTheOtherTerminalLetsGo) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    OtherProcess other = otherHolding(file.path, permitNumberLock());
    // A plain bool is enough, since it is read only after join().
    bool releasedFirst = false;
    std::thread waiter([&] {
        locks.take(permitNumberLock(), LockKind::Exclusive, LockWait::Wait);
        // The other terminal tells 'R' before it lets go: heard by now, unless the lock was
        // taken while it still held it.
        releasedFirst = other.hasTold();
        locks.release(permitNumberLock());
    });
    // It does not matter whether the waiter is already waiting: 'R' is told before the release, so
    // it has been sent by the time the lock can be had.
    other.say('r');
    waiter.join();
    EXPECT_TRUE(releasedFirst);
    // hasTold() only looked, so the 'R' is still there to be heard.
    EXPECT_EQ(other.heard(), 'R');
}

TEST(NamedLocks, ALockTakenTwiceIsHeldUntilItsLastRelease) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    ASSERT_TRUE(locks.take(historyLock(7), LockKind::Exclusive, LockWait::Wait));
    // Taken again by its holder: not waited for.
    ASSERT_TRUE(locks.take(historyLock(7), LockKind::Exclusive, LockWait::Wait));
    // A shared take by the exclusive holder is granted and counted like the others, which makes
    // three takes and three releases to match.
    ASSERT_TRUE(locks.take(historyLock(7), LockKind::Shared, LockWait::Try));
    locks.release(historyLock(7));
    locks.release(historyLock(7));
    EXPECT_TRUE(locks.holds(historyLock(7)));
    // Even a shared lock is refused elsewhere, so the hold is still exclusive after two of the
    // three releases.
    EXPECT_FALSE(freeElsewhere(file.path, historyLock(7), LockKind::Shared));
    locks.release(historyLock(7));
    EXPECT_FALSE(locks.holds(historyLock(7)));
    EXPECT_TRUE(freeElsewhere(file.path, historyLock(7)));
    // One release too many throws instead of passing unnoticed.
    EXPECT_THROW(locks.release(historyLock(7)), std::logic_error);
}

TEST(NamedLocks, ASharedLockIsNotMadeExclusive) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    ASSERT_TRUE(locks.take(*fileLock("INSPCALL.FIL"), LockKind::Shared, LockWait::Wait));
    // This throws even for a try, where a lock held by another would give false. The shared hold
    // stays as it was, so others can still share it.
    EXPECT_THROW(locks.take(*fileLock("INSPCALL.FIL"), LockKind::Exclusive, LockWait::Try),
                 std::logic_error);
    EXPECT_TRUE(freeElsewhere(file.path, *fileLock("INSPCALL.FIL"), LockKind::Shared));
}

TEST(NamedLocks, ThreadsExcludeEachOtherAsTerminalsDo) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    ASSERT_TRUE(locks.take(claimLock(1), LockKind::Exclusive, LockWait::Wait));
    ASSERT_TRUE(locks.take(claimLock(2), LockKind::Shared, LockWait::Wait));
    // Filled in by the thread and checked after join(), so the checks all run on the test's own
    // thread.
    struct Tried {
        bool exclusive1, shared1, shared2;
        int elsewhere;
    } tried{};
    std::thread([&] {
        tried.exclusive1 = locks.take(claimLock(1), LockKind::Exclusive, LockWait::Try);
        tried.shared1 = locks.take(claimLock(1), LockKind::Shared, LockWait::Try);
        tried.shared2 = locks.take(claimLock(2), LockKind::Shared, LockWait::Try);
        // Seen from this thread the main thread's locks are held elsewhere. Claim 2 counts
        // although this thread shares it, so the result is 2.
        tried.elsewhere = locks.heldElsewhere(claimLock(0), claimLock(99999));
        locks.release(claimLock(2));
    }).join();
    EXPECT_FALSE(tried.exclusive1);
    EXPECT_FALSE(tried.shared1);
    EXPECT_TRUE(tried.shared2);
    EXPECT_EQ(tried.elsewhere, 2);
    EXPECT_TRUE(locks.heldHere(claimLock(1)));
    EXPECT_FALSE(locks.heldHere(claimLock(3)));
}

TEST(NamedLocks, ThreadsCountingUnderOneLockNeverMeet) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    // Not atomic on purpose: the lock alone guards it. met is atomic because it would be raised
    // just when two threads are inside together.
    int inside = 0;
    std::atomic<int> met{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                // Taken anew in each round and released at the end of it, which gives 1200 chances
                // for two threads to meet.
                LockSet held(locks, {permitNumberLock()});
                if (++inside != 1) ++met;
                --inside;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(met.load(), 0);
    EXPECT_EQ(inside, 0);
}

TEST(LockSet, LocksAreTakenInTheOrderOfTheMapAndReleasedWithTheSet) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    {
        // Five locks are given out of order, with claim 5 twice. The set holds four, sorted, with
        // the duplicate taken once.
        LockSet held(locks, {*fileLock("schedule.fil"), claimLock(5), historyLock(5),
                             *fileLock("INSPCALL.FIL"), claimLock(5)});
        const std::vector<NamedLock> order = {claimLock(5), *fileLock("INSPCALL.FIL"),
                                              historyLock(5), *fileLock("schedule.fil")};
        EXPECT_EQ(held.held(), order);
        EXPECT_FALSE(freeElsewhere(file.path, historyLock(5)));
    }
    EXPECT_TRUE(freeElsewhere(file.path, historyLock(5)));
    EXPECT_FALSE(locks.holds(claimLock(5)));
}

TEST(LockSet, WaitingForALockBeforeOneHeldIsRefused) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    {
        LockSet later(locks, {*fileLock("schedule.fil")});
        // INSPCALL.FIL comes before schedule.fil, which is held. If waiting backwards were
        // allowed, two terminals could each hold the lock the other waits for and never go on.
        EXPECT_THROW(LockSet(locks, {*fileLock("INSPCALL.FIL")}), std::logic_error);
        EXPECT_FALSE(locks.holds(*fileLock("INSPCALL.FIL")));
        // Nothing is waited for by a try, and a lock held already is not waited for.
        EXPECT_TRUE(LockSet::tryTake(locks, {*fileLock("INSPCALL.FIL")}));
        // Only the journal lock is new here, and it comes after schedule.fil.
        EXPECT_NO_THROW(LockSet(locks, {*fileLock("schedule.fil"), journalLock()}));
    }
    // The presence bytes stand outside the order.
    LockSet presence(locks, {presenceLock(1)});
    EXPECT_NO_THROW(LockSet(locks, {claimLock(1)}));
}

TEST(LockSet, ATryTakesAllOrNone) {
    LockFile file;
    PosixFileIo io;
    NamedLocks locks(io, file.path);
    OtherProcess other = otherHolding(file.path, historyLock(9));
    // Claim 9 is free and comes first, but history 9 is refused, so the claim must be given back
    // before the try returns empty.
    EXPECT_FALSE(LockSet::tryTake(locks, {claimLock(9), historyLock(9), journalLock()}));
    EXPECT_FALSE(locks.holds(claimLock(9)));
    EXPECT_FALSE(locks.holds(journalLock()));
    other.say('r');
    ASSERT_EQ(other.heard(), 'R');
    // 'R' is told before the release and 'D' after it. A try made after 'R' alone could still find
    // the lock held.
    ASSERT_EQ(other.heard(), 'D');
    const std::optional<LockSet> held =
        LockSet::tryTake(locks, {claimLock(9), historyLock(9), journalLock()});
    ASSERT_TRUE(held);
    EXPECT_EQ(held->held().size(), 3u);
}

}  // namespace
}  // namespace kv
