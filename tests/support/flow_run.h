#pragma once

#include <functional>
#include <string_view>

#include "runtime/context.h"
#include "support/replay_run.h"

namespace kv::test {

// One screen flow run on its own on the test machine.
struct FlowRun : ReplayRun {
    RunState state;                   // the run state after the flow
    bool returnedToMainLoop = false;  // the flow gave up its screen
    bool programEnded = false;
};

// Runs the start-up steps in the data directory (configuration, printer lines, highest number;
// no menu), lets prepare adjust the run state, then runs flow on the key script until it
// returns, returns to the main loop, ends the program, waits with no keys left or is stopped by
// the options' FileIo (SimulatedCrash). A last snapshot is taken at the end. Date and printer as
// for replay().
FlowRun runFlow(const DataDir& dir, std::string_view keys,
                const std::function<void(Context&)>& flow,
                const std::function<void(RunState&)>& prepare = {}, ReplayOptions options = {});

}  // namespace kv::test
