#include "support/flow_terminal.h"

#include "common/text.h"
#include "platform/headless/scripted_keys.h"
#include "runtime/recovery_routines.h"
#include "runtime/shared_values.h"
#include "support/replay_run.h"

namespace kv::test {

FlowTerminal::FlowTerminal(const DataDir& dir, std::string_view name)
    : dir_(dir),
      name_(name),
      user_{"other", std::string(name)},
      joined_(options(""), dir.path(), [](const ScreenSnapshot&) {}),
      session_(joined_.startRun()) {
    state_.config = *parseConfiguration(dir.read(kConfigurationFile));
    state_.recordBase = state_.config.firstPermitNumber - 1;
    state_.highestPermitNumber = state_.recordBase;
    state_.leftMargin = repeat(' ', static_cast<std::size_t>(state_.config.leftMarginWidth));
    session_.join(dir.path(), state_.dataFile(""));
    state_.terminalFolder = session_.folderName();
}

ReplayOptions FlowTerminal::options(std::string_view keys) {
    ReplayOptions options;
    options.printerFile = dir_.outside(name_ + "-printer.out");
    options.fileIo = &io_;
    options.user = user_;
    return testOptions(dir_, keys, options);
}

void FlowTerminal::run(const std::function<void(Context&)>& flow, std::string_view keys) {
    TestMachine test(options(keys), dir_.path(), [](const ScreenSnapshot&) {});
    Machine& machine = test.startRun();
    Recovery recovery([&machine] { closeAllFiles(machine); });
    Context ctx{machine, state_, recovery, session_};
    recovery.putInForce(generalRoutine(ctx));
    readHighestNumberAgain(ctx);
    try {
        flow(ctx);
    } catch (const ReturnToMainLoop&) {
    } catch (const ScriptExhausted&) {
    }
}

ExpectedScreen beingChangedScreen(std::string_view permit) {
    static const ExpectedScreen kPermit01234{
        .text = R"(







                                 PERMIT IN USE
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║  PERMIT 01234B IS BEING CHANGED ON ANOTHER TERMINAL.     ║
          ║                                                          ║
          ║  IT CAN BE VIEWED, BUT NOT CHANGED UNTIL THEN.           ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝








                                                 press any key...
)",
        .roles = R"(










             PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

             PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {24, 66},
    };
    return over(kPermit01234, {{11, 21, permit, 'P'}}, {24, 66});
}

}  // namespace kv::test
