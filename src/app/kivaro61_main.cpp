// kivaro61: the program on the real terminal.

#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/control_flow.h"
#include "menus/main_loop.h"
#include "platform/clock.h"
#include "platform/escaped_exception.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/machine.h"
#include "platform/printer.h"
#include "platform/printer_setting.h"
#include "platform/screen.h"
#include "platform/terminal/posix_processes.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_key_source.h"
#include "platform/terminal/terminal_options.h"
#include "platform/terminal/terminal_speaker.h"

namespace {

// The screen is drawn in Unicode: the locale must speak UTF-8, whatever the environment says.
void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Runs the program until it ends; the terminal is put back before this returns or throws.
kv::ProgramEnd runOnTerminal(kv::FileSystem& files, kv::PrinterPort& port) {
    const char* type = std::getenv("TERM");
    kv::Terminal terminal(kv::terminalOptionsFromEnvironment(),
                          kv::TerminalDevice{STDIN_FILENO, STDOUT_FILENO, type ? type : ""});
    kv::Screen screen;
    kv::TerminalKeySource keys(terminal, screen);
    kv::Keyboard keyboard(keys, screen);
    kv::Printer printer(port);
    kv::SystemClock clock;
    kv::TerminalSpeaker speaker(terminal);
    kv::PosixProcesses processes(terminal);
    kv::Machine machine{screen, keyboard, printer, files, clock, speaker, processes};
    const kv::ProgramEnd end = kv::runProgram(machine);
    // The program's last drawing (the exit clears the screen) stays on terminals without an
    // alternate screen, as it did on the PC.
    terminal.present(screen, true);
    return end;
}

// Replaces this program with program, in directory dir. Returns only when that fails.
int handOver(const std::filesystem::path& dir, const std::string& program,
             const std::string& argv0) {
    if (::chdir(dir.c_str()) != 0) {
        std::cerr << "kivaro61: cannot change to " << dir << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    std::vector<char*> argv = {const_cast<char*>(argv0.c_str()), nullptr};
    ::execv(program.c_str(), argv.data());
    std::cerr << "kivaro61: cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    useUtf8Locale();
    const std::string argv0 = argc > 0 ? argv[0] : "kivaro61";

    std::optional<kv::FileSystem> files;
    std::unique_ptr<kv::PrinterPort> port;
    try {
        files.emplace(std::filesystem::current_path(), kv::DriveMap::fromEnvironment());
        const char* setting = std::getenv("KIVARO61_PRINTER");
        port = kv::printerPortFromSetting(setting ? setting : "", *files);
    } catch (const std::invalid_argument& error) {
        std::cerr << "kivaro61: " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "kivaro61: " << error.what() << "\n";
        return 1;
    }

    kv::ProgramEnd end;
    try {
        end = runOnTerminal(*files, *port);
    } catch (const kv::TerminalGone&) {
        return 1;
    } catch (const kv::TerminalLeft&) {
        return 1;  // left at the too-small message: the program did not do its work
    } catch (const std::exception& error) {
        std::cerr << "kivaro61: " << error.what() << "\n";
        return 1;
    } catch (...) {
        // The terminal is back as it was (the stack unwound to here): the message stays.
        std::cerr << "kivaro61: stopped by an unexpected error: " << kv::escapedException() << "\n";
        return 1;
    }

    switch (end.kind) {
        case kv::ProgramEnd::Kind::Exit:
            return 0;
        case kv::ProgramEnd::Kind::CannotRun:
            return 1;  // for scripts and the shell's prompt: the program did not run
        case kv::ProgramEnd::Kind::Handover:
            return handOver(files->currentDirectory(), end.program.string(), end.program.string());
        case kv::ProgramEnd::Kind::Restart:
            return handOver(files->currentDirectory(), "/proc/self/exe", argv0);
    }
    return 0;
}
