#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/replay/test_machine.h"
#include "platform/clock.h"
#include "platform/posix_file_io.h"
#include "runtime/context.h"
#include "runtime/terminal_session.h"
#include "support/data_dir.h"
#include "support/expected_screen.h"

namespace kv::test {

// Another terminal on a data directory, for a test to run one of the flows there by code, from
// a snapshot of a run of the program that waits meanwhile, or from threads of its own at once.
// It has its own machine on the test date, with its own file system, and it has joined the data
// directory (its presence, locks and journal) for as long as it lives; each run has the run
// state that a start-up reads (the configuration, the range, the highest number), with the
// general recovery routine in force. Its changes are journalled as those of "other" at name.
class FlowTerminal {
  public:
    // name: where its printer's bytes go, beside the data directory.
    explicit FlowTerminal(const DataDir& dir, std::string_view name = "other");
    FlowTerminal(const FlowTerminal&) = delete;
    FlowTerminal& operator=(const FlowTerminal&) = delete;

    // Runs flow on the keys until it returns, returns to the main loop or wants a key beyond
    // them.
    void run(const std::function<void(Context&)>& flow, std::string_view keys = "");

    RunState& state() { return state_; }
    NamedLocks& locks() { return session_.locks(); }

  private:
    ReplayOptions options(std::string_view keys);

    const DataDir& dir_;
    std::string name_;
    UserIdentity user_;
    PosixFileIo io_;
    RunState state_;
    // The machine the terminal's session stays joined on between runs.
    TestMachine joined_;
    TerminalSession session_;
};

// The screen that refuses a change of a permit (its five digits) that another terminal is
// changing.
ExpectedScreen beingChangedScreen(std::string_view permit);

}  // namespace kv::test
