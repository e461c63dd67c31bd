#include "journal/named_locks.h"

#include <stdexcept>

namespace kv {
namespace {

constexpr std::uint64_t kOneByte = 1;

}  // namespace

NamedLocks::NamedLocks(FileIo& io, std::filesystem::path lockFile)
    : io_(io), lockFile_(std::move(lockFile)) {}

NamedLocks::~NamedLocks() {
    for (auto& [thread, locks] : threads_) {
        try {
            io_.close(locks.file);
        } catch (...) {  // nothing was written to it: nothing can be lost
        }
    }
}

NamedLocks::ThreadLocks& NamedLocks::own() {
    {
        std::lock_guard guard(mutex_);
        const auto found = threads_.find(std::this_thread::get_id());
        if (found != threads_.end()) return found->second;
    }
    // Opened outside the mutex: on a network file system an open can take a while.
    const FileHandle file = io_.open(lockFile_, {.read = true, .write = true, .create = true});
    std::lock_guard guard(mutex_);
    return threads_.emplace(std::this_thread::get_id(), ThreadLocks{file, {}}).first->second;
}

const NamedLocks::ThreadLocks* NamedLocks::ownIfOpen() const {
    const auto found = threads_.find(std::this_thread::get_id());
    return found == threads_.end() ? nullptr : &found->second;
}

bool NamedLocks::take(NamedLock lock, LockKind kind, LockWait wait) {
    ThreadLocks& locks = own();
    {
        std::lock_guard guard(mutex_);
        const auto held = locks.held.find(lock);
        if (held != locks.held.end()) {
            if (held->second.kind == LockKind::Shared && kind == LockKind::Exclusive) {
                throw std::logic_error("the shared lock " + lock.name() +
                                       " cannot be made exclusive");
            }
            ++held->second.count;
            return true;
        }
    }
    // Only this thread changes its own locks, so nothing can come between here and the map.
    if (!io_.lock(locks.file, lock.offset, kOneByte, kind, wait)) return false;
    std::lock_guard guard(mutex_);
    locks.held.emplace(lock, Held{kind, 1});
    return true;
}

void NamedLocks::release(NamedLock lock) {
    ThreadLocks& locks = own();
    {
        std::lock_guard guard(mutex_);
        const auto held = locks.held.find(lock);
        if (held == locks.held.end()) {
            throw std::logic_error("the lock " + lock.name() + " is not held");
        }
        if (--held->second.count > 0) return;
        locks.held.erase(held);
    }
    io_.unlock(locks.file, lock.offset, kOneByte);
}

bool NamedLocks::holds(NamedLock lock) const {
    std::lock_guard guard(mutex_);
    const ThreadLocks* locks = ownIfOpen();
    return locks && locks->held.contains(lock);
}

std::optional<NamedLock> NamedLocks::furthestHeld() const {
    std::lock_guard guard(mutex_);
    const ThreadLocks* locks = ownIfOpen();
    if (!locks) return std::nullopt;
    for (auto held = locks->held.rbegin(); held != locks->held.rend(); ++held) {
        if (!terminalOfPresence(held->first)) return held->first;
    }
    return std::nullopt;
}

bool NamedLocks::heldHere(NamedLock lock) const {
    std::lock_guard guard(mutex_);
    for (const auto& [thread, locks] : threads_) {
        if (locks.held.contains(lock)) return true;
    }
    return false;
}

int NamedLocks::heldElsewhere(NamedLock first, NamedLock last) {
    if (last < first) return 0;
    return heldElsewhere(own().file, first.offset, last.offset - first.offset + 1);
}

// The system tells only whether a range holds some lock of another open: halving the ranges
// that do finds each of them in a few questions, however wide the range.
int NamedLocks::heldElsewhere(FileHandle file, std::uint64_t first, std::uint64_t count) {
    if (!io_.lockedByOther(file, first, count)) return 0;
    if (count == 1) return 1;
    const std::uint64_t half = count / 2;
    return heldElsewhere(file, first, half) + heldElsewhere(file, first + half, count - half);
}

}  // namespace kv
