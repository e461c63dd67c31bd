#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kv::web {

// A value made from the files and kept while it is current, shared by the server's threads. No
// request waits for it to be made again: a request that finds it no longer current goes on with
// it, and a thread of its own makes the next one, at most once in each interval, so that
// terminals changing the files all day cost the server no more than that. Only the first
// requests wait, for the first value.
template <class T>
class Refreshed {
  public:
    // make: on the refresher's thread (and, the first time, on the first request's), so it
    // reaches the files through that thread's own FileSystem.
    using Make = std::function<std::shared_ptr<const T>()>;
    using Current = std::function<bool(const T&)>;

    Refreshed(Make make, std::chrono::milliseconds interval)
        : make_(std::move(make)), interval_(interval), worker_([this] { refresh(); }) {}
    ~Refreshed() {
        {
            const std::lock_guard guard(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    Refreshed(const Refreshed&) = delete;
    Refreshed& operator=(const Refreshed&) = delete;

    std::shared_ptr<const T> get(const Current& current) {
        std::shared_ptr<const T> known = value();
        if (!known) {
            const std::lock_guard first(first_);
            known = value();
            if (known) return known;
            known = make_();
            const std::lock_guard guard(mutex_);
            value_ = known;
            return known;
        }
        if (!current(*known)) {
            {
                const std::lock_guard guard(mutex_);
                stale_ = true;
            }
            wake_.notify_one();
        }
        return known;
    }

  private:
    std::shared_ptr<const T> value() {
        const std::lock_guard guard(mutex_);
        return value_;
    }

    void refresh() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stale_ || stopping_; });
            if (stopping_) return;
            stale_ = false;
            lock.unlock();
            std::shared_ptr<const T> fresh;
            try {
                fresh = make_();
            } catch (...) {
                // The files cannot be read now: the value made before stays until the next try.
            }
            lock.lock();
            if (fresh) value_ = std::move(fresh);
            wake_.wait_for(lock, interval_, [this] { return stopping_; });
        }
    }

    Make make_;
    std::chrono::milliseconds interval_;
    std::mutex first_;  // held while the first value is made
    std::mutex mutex_;  // over the members below
    std::condition_variable wake_;
    bool stale_ = false;
    bool stopping_ = false;
    std::shared_ptr<const T> value_;
    std::thread worker_;  // last: it starts once the others are there
};

}  // namespace kv::web
