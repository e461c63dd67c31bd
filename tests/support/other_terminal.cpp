#include "support/other_terminal.h"

#include "app/replay/test_machine.h"
#include "common/text.h"
#include "platform/headless/scripted_keys.h"
#include "runtime/recovery_routines.h"
#include "runtime/shared_values.h"
#include "support/replay_run.h"

namespace kv::test {

OtherTerminal::OtherTerminal(const DataDir& dir, std::string_view name)
    : dir_(dir), name_(name), clock_(kTestDate), shared_({"other", std::string(name)}) {
    state_.config = *parseConfiguration(dir.read(kConfigurationFile));
    state_.recordBase = state_.config.firstPermitNumber - 1;
    state_.highestPermitNumber = state_.recordBase;
    state_.leftMargin = repeat(' ', static_cast<std::size_t>(state_.config.leftMarginWidth));
    shared_.enter(io_, clock_, dir.path(), state_.dataFile(""));
}

void OtherTerminal::run(const std::function<void(Context&)>& flow, std::string_view keys) {
    ReplayOptions options;
    options.printerFile = dir_.outside(name_ + "-printer.out");
    options.fileIo = &io_;
    options = testOptions(dir_, keys, options);
    TestMachine test(options, dir_.path(), [](const ScreenSnapshot&) {});
    Machine& machine = test.startRun();
    Recovery recovery([&machine] { closeAllFiles(machine); });
    Context ctx{machine, state_, recovery, shared_};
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
