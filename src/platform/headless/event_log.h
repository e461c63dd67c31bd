#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The test machine's record of what happened besides the screen: beeps, tones, programs run
// or handed over to, injected printer failures, the end of the run. One event per line.
namespace kv {

class EventLog {
  public:
    void add(std::string event) { events_.push_back(std::move(event)); }
    const std::vector<std::string>& events() const { return events_; }

  private:
    std::vector<std::string> events_;
};

}  // namespace kv
