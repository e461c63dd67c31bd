#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "journal/lock_map.h"
#include "platform/file_io.h"

// The named locks of a data directory, as the threads of this program hold them.
//
// A record lock belongs to an open of the file, and the locks of one open neither conflict nor
// nest: a second lock of a byte is no lock at all, and one unlock ends it however often it was
// taken. So every thread has an open of KIVARO61.LCK of its own, and the threads exclude each
// other as other programs do; and each thread's locks are counted, so that a lock taken again
// by the thread that holds it (a change inside a change) is not waited for, and is held until
// its last release.
namespace kv {

class NamedLocks {
  public:
    // lockFile: the host path of the data directory's KIVARO61.LCK, created when it is missing.
    NamedLocks(FileIo& io, std::filesystem::path lockFile);
    // Closes every thread's open of the lock file: whatever was still held is held no more.
    ~NamedLocks();
    NamedLocks(const NamedLocks&) = delete;
    NamedLocks& operator=(const NamedLocks&) = delete;

    // Takes lock for the calling thread: with Try, false when another program or thread holds
    // it in a way that conflicts. A lock the thread holds already is taken again at once (a
    // shared one on top of an exclusive one stays exclusive); an exclusive one on top of a
    // shared one is refused (std::logic_error): two terminals doing that would wait for each
    // other forever.
    bool take(NamedLock lock, LockKind kind, LockWait wait);
    // Gives up one taking of a lock the calling thread holds; the last one releases it.
    void release(NamedLock lock);

    // Whether the calling thread holds lock.
    bool holds(NamedLock lock) const;
    // The lock furthest on in the order that the calling thread holds, the presence bytes aside.
    std::optional<NamedLock> furthestHeld() const;
    // Whether any thread of this program holds lock.
    bool heldHere(NamedLock lock) const;

    // How many bytes from first to last another open holds a lock on: other programs, or other
    // threads of this one. An answer for counting who is there, which may be old once read.
    int heldElsewhere(NamedLock first, NamedLock last);

  private:
    struct Held {
        LockKind kind;
        int count;
    };
    struct ThreadLocks {
        FileHandle file;
        std::map<NamedLock, Held> held;
    };
    // The calling thread's open of the lock file, opened at its first lock.
    ThreadLocks& own();
    const ThreadLocks* ownIfOpen() const;
    int heldElsewhere(FileHandle file, std::uint64_t first, std::uint64_t count);

    FileIo& io_;
    std::filesystem::path lockFile_;
    mutable std::mutex mutex_;  // over threads_ and every thread's held locks
    std::map<std::thread::id, ThreadLocks> threads_;
};

}  // namespace kv
