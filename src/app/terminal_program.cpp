#include "app/terminal_program.h"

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

#include "app/companion.h"
#include "platform/clock.h"
#include "platform/escaped_exception.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/posix_file_io.h"
#include "platform/printer.h"
#include "platform/printer_setting.h"
#include "platform/screen.h"
#include "platform/terminal/posix_processes.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminal_key_source.h"
#include "platform/terminal/terminal_options.h"
#include "platform/terminal/terminal_speaker.h"
#include "platform/user_identity.h"

namespace kv {
namespace {

constexpr const char* kProgramSetting = "KIVARO61_PROGRAM";

// The screen is drawn in Unicode: the locale must speak UTF-8, whatever the environment says.
void useUtf8Locale() {
    std::setlocale(LC_ALL, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Runs the program until it ends; the terminal is put back before this returns or throws.
ProgramEnd runProgramOnTerminal(const Program& program, FileSystem& files, PrinterPort& port,
                                Clock& clock) {
    const char* type = std::getenv("TERM");
    Terminal terminal(terminalOptionsFromEnvironment(),
                      TerminalDevice{STDIN_FILENO, STDOUT_FILENO, type ? type : ""});
    Screen screen;
    TerminalKeySource keys(terminal, screen);
    TerminalSpeaker speaker(terminal);
    Keyboard keyboard(keys, screen, speaker);
    Printer printer(port, files.io());
    PosixProcesses processes(terminal);
    const UserIdentity user = currentUser();
    Machine machine{screen, keyboard, printer, files, clock, speaker, processes, user};
    ProgramEnd end = program(machine);
    // The program's last drawing stays on terminals without an alternate screen, as it did on
    // the PC.
    terminal.present(screen, true);
    return end;
}

// Replaces this program with program (looked up on the PATH when it has no slash), started in
// dir as argv0. Returns only when that fails.
int handOver(const char* name, const std::filesystem::path& dir, const std::string& program,
             const std::string& argv0) {
    if (::chdir(dir.c_str()) != 0) {
        std::cerr << name << ": cannot change to " << dir << ": " << std::strerror(errno) << "\n";
        return 1;
    }
    std::vector<char*> argv = {const_cast<char*>(argv0.c_str()), nullptr};
    ::execvp(program.c_str(), argv.data());
    std::cerr << name << ": cannot start " << program << ": " << std::strerror(errno) << "\n";
    return 1;
}

std::string mainProgramPath() {
    const char* path = std::getenv(kProgramSetting);
    return path != nullptr && *path != '\0' ? path : kMainProgram;
}

// kivaro61's own file, for the programs it hands over to.
void tellWhereThisProgramIs() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) ::setenv(kProgramSetting, self.c_str(), 1);
}

}  // namespace

int runOnTerminal(const char* name, int argc, char** argv, const Program& program) {
    useUtf8Locale();
    const std::string argv0 = argc > 0 ? argv[0] : name;

    PosixFileIo io;
    SystemClock clock;
    std::optional<FileSystem> files;
    std::unique_ptr<PrinterPort> port;
    try {
        files.emplace(io, std::filesystem::current_path(), DriveMap::fromEnvironment());
        const char* setting = std::getenv("KIVARO61_PRINTER");
        port = printerPortFromSetting(setting ? setting : "", *files, clock);
    } catch (const std::invalid_argument& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 1;
    }

    ProgramEnd end;
    try {
        end = runProgramOnTerminal(program, *files, *port, clock);
    } catch (const TerminalGone&) {
        return 1;
    } catch (const TerminalLeft&) {
        return 1;  // left at the too-small message: the program did not do its work
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << "\n";
        return 1;
    } catch (...) {
        // The terminal is back as it was (the stack unwound to here): the message stays.
        std::cerr << name << ": stopped by an unexpected error: " << escapedException() << "\n";
        return 1;
    }

    const std::filesystem::path& dir = files->currentDirectory();
    switch (end.kind) {
        case ProgramEnd::Kind::Exit:
            return 0;
        case ProgramEnd::Kind::CannotRun:
            return 1;  // for scripts and the shell's prompt: the program did not run
        case ProgramEnd::Kind::Handover: {
            if (isBackToMainProgram(end)) {
                const std::string mainProgram = mainProgramPath();
                return handOver(name, dir, mainProgram, mainProgram);
            }
            if (std::string_view(name) == kMainProgram) tellWhereThisProgramIs();
            return handOver(name, dir, end.program.string(), end.program.string());
        }
        case ProgramEnd::Kind::Restart:
            return handOver(name, dir, "/proc/self/exe", argv0);
    }
    return 0;
}

}  // namespace kv
