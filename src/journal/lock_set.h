#pragma once

#include <optional>
#include <vector>

#include "journal/named_locks.h"

namespace kv {

// Named locks held together, for as long as the object lives: taken in the one order of the lock
// map, so that two terminals never wait for each other, and released in the opposite order.
class LockSet {
  public:
    LockSet() = default;
    // Takes every lock of wanted (each once) waiting for each. Refused (std::logic_error) when
    // the thread holds a lock further on in the order than one it would have to wait for.
    LockSet(NamedLocks& locks, std::vector<NamedLock> wanted, LockKind kind = LockKind::Exclusive);
    // All of them, or none when one of them is held elsewhere: nothing is waited for.
    static std::optional<LockSet> tryTake(NamedLocks& locks, std::vector<NamedLock> wanted,
                                          LockKind kind = LockKind::Exclusive);
    ~LockSet();
    LockSet(LockSet&& other) noexcept;
    LockSet& operator=(LockSet&& other) noexcept;
    LockSet(const LockSet&) = delete;
    LockSet& operator=(const LockSet&) = delete;

    // In the order they were taken.
    const std::vector<NamedLock>& held() const { return held_; }
    // Gives them up now.
    void release();

  private:
    bool takeAll(std::vector<NamedLock> wanted, LockKind kind, LockWait wait);

    NamedLocks* locks_ = nullptr;
    std::vector<NamedLock> held_;
};

}  // namespace kv
