// backup: the data directory into a compressed archive, from the utilities menu or by hand.

#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/backup/backup_program.h"
#include "platform/posix_file_io.h"

namespace {

std::optional<std::filesystem::path> setting(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
}

// On a terminal the clerk reads what was written before kivaro61 takes the screen back.
void waitForAKey() {
    if (::isatty(STDIN_FILENO) == 0) return;
    std::cout << "Press any key to go on..." << std::flush;
    termios before{};
    ::tcgetattr(STDIN_FILENO, &before);
    termios raw = before;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    char key = 0;
    (void)!::read(STDIN_FILENO, &key, 1);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &before);
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit then shows as a full destination instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    kv::BackupSettings settings;
    settings.backupDirectory = setting("KIVARO61_BACKUP");
    settings.drive = [](char letter) { return setting(std::string("KIVARO61_DRIVE_") + letter); };
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    kv::PosixFileIo io;
    const int status = kv::runBackup(io, std::vector<std::string>(argv + 1, argv + argc), settings,
                                     std::filesystem::current_path(), local, std::cout);
    waitForAKey();
    return status;
}
