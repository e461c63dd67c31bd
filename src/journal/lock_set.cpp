/*
 * Takes a group of locks through NamedLocks and remembers them in held_, so that destruction, a
 * move or a failure partway gives back exactly what was taken. Both ways of taking go through
 * takeAll(). NamedLocks looks locks up by the calling thread, so a set has to be released on the
 * thread that took it, and before the NamedLocks object goes.
 */
#include "journal/lock_set.h"

#include <algorithm>
#include <stdexcept>

namespace kv {

LockSet::LockSet(NamedLocks& locks, std::vector<NamedLock> wanted, LockKind kind) : locks_(&locks) {
    takeAll(std::move(wanted), kind, LockWait::Wait);
}

std::optional<LockSet> LockSet::tryTake(NamedLocks& locks, std::vector<NamedLock> wanted,
                                        LockKind kind) {
    LockSet set;
    set.locks_ = &locks;
    if (!set.takeAll(std::move(wanted), kind, LockWait::Try)) return std::nullopt;
    return set;
}

bool LockSet::takeAll(std::vector<NamedLock> wanted, LockKind kind, LockWait wait) {
    std::sort(wanted.begin(), wanted.end());
    // A lock named twice would otherwise be counted and released twice.
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    if (wait == LockWait::Wait) {
        const std::optional<NamedLock> furthest = locks_->furthestHeld();
        for (const NamedLock& lock : wanted) {
            // Checked before anything is taken, so a refusal leaves nothing to undo. A lock
            // already held is only counted again, without waiting: holding claim 7 and the journal
            // lock, a thread may ask for claim 7 but not claim 8.
            if (furthest && lock < *furthest && !locks_->holds(lock)) {
                throw std::logic_error("waiting for " + lock.name() + " while holding " +
                                       furthest->name() + " breaks the order of the locks");
            }
        }
    }
    try {
        for (const NamedLock& lock : wanted) {
            if (!locks_->take(lock, kind, wait)) {
                release();
                return false;
            }
            held_.push_back(lock);
        }
    } catch (...) {
        release();
        throw;
    }
    return true;
}

LockSet::~LockSet() {
    try {
        release();
    } catch (...) {  // an unlock that fails leaves nothing held: the close ends it at the latest
    }
}

LockSet::LockSet(LockSet&& other) noexcept : locks_(other.locks_), held_(std::move(other.held_)) {
    other.held_.clear();
}

LockSet& LockSet::operator=(LockSet&& other) noexcept {
    // Without this test, assigning a set to itself would release its locks.
    if (this != &other) {
        try {
            release();
        } catch (...) {
        }
        locks_ = other.locks_;
        held_ = std::move(other.held_);
        other.held_.clear();
    }
    return *this;
}

void LockSet::release() {
    while (!held_.empty()) {
        const NamedLock lock = held_.back();
        // Removed before the unlock, so that if it throws, a later call goes on with the next
        // lock.
        held_.pop_back();
        locks_->release(lock);
    }
}

}  // namespace kv
