#include "app/web/rate_limit.h"

namespace kv::web {

bool RateLimit::allow(const std::string& client, Time now) {
    constexpr std::chrono::hours kHour{1};
    const std::lock_guard guard(mutex_);
    // Clients whose requests are all older than an hour are forgotten, so that the map holds no
    // more than the last hour's clients.
    for (auto it = taken_.begin(); it != taken_.end();) {
        while (!it->second.empty() && now - it->second.front() >= kHour) it->second.pop_front();
        it = it->second.empty() ? taken_.erase(it) : std::next(it);
    }
    std::deque<Time>& times = taken_[client];
    if (static_cast<int>(times.size()) >= perHour_) {
        if (times.empty()) taken_.erase(client);
        return false;
    }
    times.push_back(now);
    return true;
}

}  // namespace kv::web
