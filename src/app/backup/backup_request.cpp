/*
 * Turns the words of a backup command line into a BackupRequest and then tells, name by name,
 * which files that request covers. The parser sorts each argument into drive, switches or pattern
 * and throws at the first one it cannot place. It adds "*.*" itself when no pattern came, so a
 * parsed request has at least one to match against.
 */
#include "app/backup/backup_request.h"

#include <fnmatch.h>

#include "common/text.h"

namespace kv {
namespace {

bool isDrive(const std::string& text) {
    return text.size() == 2 && text[1] == ':' &&
           ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
}

// Takes two characters a turn: "/s" sets subfolders, while "/s/m" passes the first pair and throws
// on the second. Empty text changes nothing, which is what a bare "a:" leaves.
void readSwitches(const std::string& text, BackupRequest& request) {
    // "/s", also several in a row as DOS allows ("/s/m").
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (text[i] != '/' || i + 1 >= text.size()) {
            throw BackupUsageError("cannot read \"" + text + "\"");
        }
        if (text[i + 1] != 's' && text[i + 1] != 'S') {
            throw BackupUsageError("unknown switch /" + std::string(1, text[i + 1]));
        }
        request.subfolders = true;
    }
}

}  // namespace

const char* backupUsage() {
    return "usage: backup [PATTERN...] [DRIVE:][/s]\n"
           "  Writes the files of the current directory that match the patterns (*.* when none\n"
           "  is given) into a compressed archive in the directory that the drive (A: when none\n"
           "  is given) stands for, or in KIVARO61_BACKUP when that is set; /s takes the folders\n"
           "  below it as well. The lock file and the programs HELP, config and backup are left\n"
           "  out: an archive holds the data.\n";
}

BackupRequest parseBackupArguments(const std::vector<std::string>& args) {
    BackupRequest request;
    for (const std::string& arg : args) {
        if (arg.empty()) continue;
        // Tested before the pattern branches, since those refuse a colon. "a:/s" gives drive A and
        // the switch text "/s".
        if (arg.size() >= 2 && isDrive(arg.substr(0, 2))) {
            request.drive = static_cast<char>(upper(arg.substr(0, 1))[0]);
            readSwitches(arg.substr(2), request);
        } else if (arg[0] == '/') {
            readSwitches(arg, request);
        } else if (arg.find_first_of("/\\:") != std::string::npos) {
            throw BackupUsageError("a pattern names files of this directory, not \"" + arg + "\"");
        } else {
            request.patterns.push_back(arg);
        }
    }
    if (request.patterns.empty()) request.patterns.push_back("*.*");
    return request;
}

bool matchesPatterns(const BackupRequest& request, const std::string& name) {
    for (const std::string& pattern : request.patterns) {
        // To fnmatch the dot in "*.*" is literal, so README would not match it.
        const std::string glob = pattern == "*.*" ? "*" : pattern;
        if (::fnmatch(glob.c_str(), name.c_str(), FNM_CASEFOLD) == 0) return true;
    }
    return false;
}

}  // namespace kv
