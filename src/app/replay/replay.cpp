#include "app/replay/replay.h"

#include "app/replay/test_machine.h"
#include "menus/main_loop.h"

namespace kv {

std::vector<std::string> runReplay(const ReplayOptions& options,
                                   const std::filesystem::path& startDirectory,
                                   const std::function<void(const ScreenSnapshot&)>& onSnapshot) {
    TestMachine test(options, startDirectory, onSnapshot);
    for (;;) {
        try {
            const ProgramEnd end = runProgram(test.startRun());
            if (end.kind == ProgramEnd::Kind::Restart) {
                // A restart of the program itself carries on as a fresh run.
                test.log().add("handover kivaro61");
                continue;
            }
            if (end.kind == ProgramEnd::Kind::Handover) {
                test.log().add("handover " + end.program.string());
            }
        } catch (const ScriptExhausted&) {
        }
        test.snapshot();
        break;
    }
    test.log().add("end");
    return test.log().events();
}

}  // namespace kv
