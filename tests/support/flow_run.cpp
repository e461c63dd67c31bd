#include "support/flow_run.h"

#include "app/replay/test_machine.h"
#include "platform/headless/test_file_io.h"
#include "platform/user_identity.h"
#include "runtime/start_up.h"

namespace kv::test {

FlowRun runFlow(const DataDir& dir, std::string_view keys,
                const std::function<void(Context&)>& flow,
                const std::function<void(RunState&)>& prepare, ReplayOptions options) {
    options = testOptions(dir, keys, std::move(options));
    FlowRun run;
    TestMachine test(options, dir.path(), [&](const ScreenSnapshot& snap) {
        run.screens.push_back(snap);
        noteWorkFiles(dir, run);
    });
    Machine& machine = test.startRun();
    Recovery recovery([&machine] { closeAllFiles(machine); });
    TerminalSession terminal(machine);
    Context ctx{machine, run.state, recovery, terminal};
    bool exhausted = false;
    try {
        startUp(ctx);
        if (prepare) prepare(run.state);
        flow(ctx);
    } catch (const ReturnToMainLoop&) {
        run.returnedToMainLoop = true;
    } catch (const ProgramEnd&) {
        run.programEnded = true;
    } catch (const ScriptExhausted&) {
        exhausted = true;  // the last snapshot was taken as the flow waited
    } catch (const SimulatedCrash&) {
    }
    if (!exhausted) test.snapshot();
    run.events = test.log().events();
    run.printed = printedBytes(options);
    return run;
}

}  // namespace kv::test
