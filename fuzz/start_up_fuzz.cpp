// The start-up and page 1 of a new permit on a fuzzed KIVARO61.cfg and HINUM.SAV, run on the
// headless machine in a data directory of its own: never a crash and never undefined behaviour,
// whatever numbers and names the two files hold.
//
// The input is KIVARO61.cfg, a zero byte, HINUM.SAV (no file when the zero byte is missing), a
// zero byte and the keys typed on the entry's pages: line ends are Enter, Backspace and Delete take
// back a character, other control bytes are not typed.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "entry/new_permit.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/event_log.h"
#include "platform/headless/recording_devices.h"
#include "platform/headless/scripted_keys.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/posix_file_io.h"
#include "platform/printer.h"
#include "platform/screen.h"
#include "runtime/configuration.h"
#include "runtime/context.h"
#include "runtime/start_up.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMostKeys = 200;

class NoPrinter final : public kv::PrinterPort {
  public:
    void deliver(const kv::PrintJob& job, std::size_t& delivered) override {
        delivered = job.size();
    }
};

// A data directory of its own for each input, removed again afterwards.
class WorkDirectory {
  public:
    WorkDirectory() {
        std::string pattern = (fs::temp_directory_path() / "kivaro61-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        path_ = pattern;
    }
    ~WorkDirectory() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Every drive stands for the work directory. The files must stay inside it: start-up deletes
// the ".tmp" files of the data directory, so names that climb out of it are not run.
bool staysInside(std::string_view configuration) {
    const auto config = kv::parseConfiguration(configuration);
    if (!config) return true;
    const std::string names =
        config->dataDrive + config->dataPath + config->historyPrefix + config->printerFileName;
    return names.find("..") == std::string::npos;
}

std::deque<kv::ScriptItem> keysOf(std::string_view bytes) {
    std::deque<kv::ScriptItem> keys;
    for (const char byte : bytes.substr(0, kMostKeys)) {
        const auto c = static_cast<std::uint8_t>(byte);
        if (c == '\r' || c == '\n') {
            keys.emplace_back(kv::Key::named(kv::KeyCode::Enter));
        } else if (c == 0x08 || c == 0x7F) {
            keys.emplace_back(kv::Key::named(kv::KeyCode::Backspace));
        } else if (c >= 0x20) {
            keys.emplace_back(kv::Key::character(c));
        }
    }
    return keys;
}

void run(const fs::path& dir, std::deque<kv::ScriptItem> keys) {
    kv::DriveMap drives;
    for (char letter = 'A'; letter <= 'Z'; ++letter) drives.map(letter, dir);
    kv::EventLog log;
    kv::Screen screen;
    kv::ScriptedKeys source(std::move(keys), [] {});
    kv::RecordingSpeaker speaker(log);
    kv::Keyboard keyboard(source, screen, speaker);
    NoPrinter port;
    kv::PosixFileIo io;
    kv::Printer printer(port, io);
    kv::FileSystem files(io, dir, drives);
    kv::FixedClock clock(kv::Date{12, 22, 2026});
    kv::RecordingProcesses processes(log);
    const kv::UserIdentity user{"clerk", "fuzz"};
    kv::Machine machine{screen, keyboard, printer, files, clock, speaker, processes, user};

    kv::RunState state;
    kv::Recovery recovery([&machine] { kv::closeAllFiles(machine); });
    kv::TerminalSession terminal(machine);
    kv::Context ctx{machine, state, recovery, terminal};
    try {
        kv::startUp(ctx);
        kv::newPermitEntry(ctx);
    } catch (const kv::ReturnToMainLoop&) {
    } catch (const kv::ProgramEnd&) {
    } catch (const kv::ScriptExhausted&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t configEnd = input.find('\0');
    const std::string_view configuration = input.substr(0, configEnd);
    if (!staysInside(configuration)) return 0;
    std::string_view rest =
        configEnd == std::string_view::npos ? std::string_view() : input.substr(configEnd + 1);
    const bool hasHighestNumber = configEnd != std::string_view::npos;
    const std::size_t highestEnd = rest.find('\0');
    const std::string_view highestNumber = rest.substr(0, highestEnd);
    const std::string_view keys =
        highestEnd == std::string_view::npos ? std::string_view() : rest.substr(highestEnd + 1);

    const WorkDirectory dir;
    writeFile(dir.path() / "KIVARO61.cfg", configuration);
    if (hasHighestNumber) writeFile(dir.path() / "HINUM.SAV", highestNumber);
    run(dir.path(), keysOf(keys));
    return 0;
}
