#include "app/replay/replay.h"

#include <cstdlib>
#include <memory>

#include "app/replay/key_script.h"
#include "platform/files.h"
#include "platform/headless/event_log.h"
#include "platform/headless/recording_devices.h"
#include "platform/headless/scripted_keys.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/printer_file_port.h"
#include "platform/printer_setting.h"
#include "startup/main_loop.h"

namespace kv {

std::vector<std::string> runReplay(const ReplayOptions& options,
                                   const std::filesystem::path& startDirectory,
                                   const std::function<void(const ScreenSnapshot&)>& onSnapshot) {
    std::deque<ScriptItem> script = parseKeyScript(options.keys);

    EventLog log;
    Screen screen;
    int snapshots = 0;
    const auto snap = [&] { onSnapshot(ScreenSnapshot::of(screen, ++snapshots)); };
    ScriptedKeys keys(std::move(script), snap);
    FileSystem files(startDirectory, DriveMap::fromEnvironment());
    SystemClock systemClock;
    FixedClock fixedClock(options.date.value_or(Date{}));
    Clock& clock = options.date ? static_cast<Clock&>(fixedClock) : systemClock;
    RecordingSpeaker speaker(log);
    RecordingProcesses processes(log);

    std::unique_ptr<PrinterPort> destination;
    if (options.printerFile) {
        const std::filesystem::path path = options.printerFile->is_absolute()
                                               ? *options.printerFile
                                               : startDirectory / *options.printerFile;
        destination = std::make_unique<FilePrinterPort>([path] { return path; });
    } else {
        const char* setting = std::getenv("KIVARO61_PRINTER");
        destination = printerPortFromSetting(setting ? setting : "", files);
    }
    FaultyPrinterPort faulty(*destination, options.faultCode, options.faultCount, log);
    Printer printer(faulty);

    for (;;) {
        // Every run of the program, a restart included, begins with a fresh keyboard: no key
        // stays trapped from the run before.
        Keyboard keyboard(keys, screen);
        Machine machine{screen, keyboard, printer, files, clock, speaker, processes};
        try {
            const ProgramEnd end = runProgram(machine);
            if (end.kind == ProgramEnd::Kind::Restart) {
                log.add("handover kivaro61");
                continue;
            }
            if (end.kind == ProgramEnd::Kind::Handover) log.add("handover " + end.program.string());
        } catch (const ScriptExhausted&) {
        }
        snap();
        break;
    }
    log.add("end");
    return log.events();
}

}  // namespace kv
