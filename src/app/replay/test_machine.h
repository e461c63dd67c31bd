#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/replay/replay.h"
#include "app/replay/snapshot.h"
#include "platform/files.h"
#include "platform/headless/event_log.h"
#include "platform/headless/recording_devices.h"
#include "platform/headless/scripted_keys.h"
#include "platform/machine.h"
#include "platform/posix_file_io.h"

namespace kv {

// The machine of the replay and the tests: keys from a script, the screen in memory, a fixed
// or real date, the printer captured in a file (or the real destination), the speaker and the
// other programs only logged; the files are the host's, or go through a test's FileIo.
class TestMachine {
  public:
    // Throws UsageError for a bad key script.
    TestMachine(const ReplayOptions& options, const std::filesystem::path& startDirectory,
                std::function<void(const ScreenSnapshot&)> onSnapshot);
    ~TestMachine();
    TestMachine(const TestMachine&) = delete;
    TestMachine& operator=(const TestMachine&) = delete;

    // The machine for one run of the program: a fresh keyboard, so that no key stays trapped
    // from the run before; everything else carries on. When the keys run out, the last
    // snapshot is taken as the program waits for the next one.
    Machine& startRun();
    void snapshot();
    EventLog& log() { return log_; }
    Screen& screen() { return screen_; }

  private:
    EventLog log_;
    Screen screen_;
    int snapshots_ = 0;
    std::function<void(const ScreenSnapshot&)> onSnapshot_;
    ScriptedKeys keys_;
    PosixFileIo hostFiles_;
    FileSystem files_;
    std::unique_ptr<Clock> clock_;
    RecordingSpeaker speaker_;
    RecordingProcesses processes_;
    UserIdentity user_;
    std::unique_ptr<PrinterPort> destination_;
    std::unique_ptr<FaultyPrinterPort> faulty_;
    std::unique_ptr<Printer> printer_;
    std::optional<Keyboard> keyboard_;
    std::optional<Machine> machine_;
};

}  // namespace kv
