#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/posix_file_io.h"
#include "runtime/context.h"
#include "support/data_dir.h"
#include "support/expected_screen.h"

namespace kv::test {

// Another terminal on a data directory, for a test to run one of the flows there by code, from
// a snapshot of a run of the program that waits meanwhile, or from threads of its own at once.
// It has its own machine on the test date, with its own file system, locks and journal, and the
// run state that a start-up reads (the configuration, the range, the highest number), with the
// general recovery routine in force; it takes no lock of the data directory for one user.
class OtherTerminal {
  public:
    // name: where its printer's bytes go, beside the data directory.
    explicit OtherTerminal(const DataDir& dir, std::string_view name = "other");
    OtherTerminal(const OtherTerminal&) = delete;
    OtherTerminal& operator=(const OtherTerminal&) = delete;

    // Runs flow on the keys until it returns, returns to the main loop or wants a key beyond
    // them.
    void run(const std::function<void(Context&)>& flow, std::string_view keys = "");

    RunState& state() { return state_; }
    NamedLocks& locks() { return shared_.locks(); }

  private:
    const DataDir& dir_;
    std::string name_;
    PosixFileIo io_;
    FixedClock clock_;
    RunState state_;
    SharedData shared_;
};

// The screen that refuses a change of a permit (its five digits) that another terminal is
// changing.
ExpectedScreen beingChangedScreen(std::string_view permit);

}  // namespace kv::test
