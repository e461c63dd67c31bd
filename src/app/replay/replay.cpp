#include "app/replay/replay.h"

#include "app/companion.h"
#include "app/config/settings_program.h"
#include "app/help/help_program.h"
#include "app/replay/test_machine.h"
#include "menus/main_loop.h"
#include "platform/headless/test_file_io.h"

namespace kv {
namespace {

using Program = ProgramEnd (*)(Machine&);

Program programNamed(const std::string& name) {
    if (name == "config") return settingsProgram;
    if (name == "HELP") return helpProgram;
    return runProgram;
}

}  // namespace

std::vector<std::string> runReplay(const ReplayOptions& options,
                                   const std::filesystem::path& startDirectory,
                                   const std::function<void(const ScreenSnapshot&)>& onSnapshot) {
    TestMachine test(options, startDirectory, onSnapshot);
    Program program = programNamed(options.program);
    for (;;) {
        try {
            const ProgramEnd end = program(test.startRun());
            // A restart of the program itself, and a companion's hand-over back to it, carry on
            // as a fresh run of it.
            if (end.kind == ProgramEnd::Kind::Restart || isBackToMainProgram(end)) {
                test.log().add(std::string("handover ") + kMainProgram);
                program = runProgram;
                continue;
            }
            if (end.kind == ProgramEnd::Kind::Handover) {
                test.log().add("handover " + end.program.string());
            }
        } catch (const ScriptExhausted&) {
            break;  // the last snapshot was taken as the program waited
        } catch (const SimulatedCrash&) {
            // The program stopped dead at a test's file operation.
        }
        test.snapshot();
        break;
    }
    test.log().add("end");
    return test.log().events();
}

}  // namespace kv
