#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace kv::web {

// How many inspection requests each client address may make in an hour. Shared by the server's
// threads; the times are given, so that a test can move them on.
class RateLimit {
  public:
    using Time = std::chrono::steady_clock::time_point;
    explicit RateLimit(int perHour) : perHour_(perHour) {}

    // Counts a request of client at now and says whether it may be taken: false, and not
    // counted, when the client made perHour in the hour before now.
    bool allow(const std::string& client, Time now);

  private:
    int perHour_;
    std::mutex mutex_;
    // The times of each client's requests of the last hour, the oldest first.
    std::map<std::string, std::deque<Time>> taken_;
};

}  // namespace kv::web
