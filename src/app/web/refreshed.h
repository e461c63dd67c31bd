#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace kv::web {

// A value made from the files and kept while it is current, shared by the server's threads.
// When it is no longer current, the first request to find so makes it again while the others
// go on with the one made before; when there is none yet, they wait for the first.
template <class T>
class Refreshed {
  public:
    using Current = std::function<bool(const T&)>;
    using Make = std::function<std::shared_ptr<const T>()>;

    std::shared_ptr<const T> get(const Current& current, const Make& make) {
        std::shared_ptr<const T> known = value();
        if (known && current(*known)) return known;
        std::unique_lock making(making_, std::defer_lock);
        if (known) {
            if (!making.try_lock()) return known;  // being made by another request
        } else {
            making.lock();
        }
        // Made by the request that held the lock meanwhile.
        if (std::shared_ptr<const T> now = value(); now && now != known && current(*now)) {
            return now;
        }
        std::shared_ptr<const T> fresh = make();
        const std::lock_guard guard(mutex_);
        value_ = fresh;
        return fresh;
    }

  private:
    std::shared_ptr<const T> value() {
        const std::lock_guard guard(mutex_);
        return value_;
    }

    std::mutex making_;  // held by the one request that makes it
    std::mutex mutex_;   // over value_
    std::shared_ptr<const T> value_;
};

}  // namespace kv::web
