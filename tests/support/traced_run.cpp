/*
 * Builds shell command lines for the replay tool, runs commands under strace and cuts printed
 * output back into screens. A command from replayCommand() can be handed to straced(), and the
 * output of the tool to printedScreens(). shellWord() does the quoting for both command builders.
 */
#include "support/traced_run.h"

#include <cstdlib>
#include <sstream>

#include "support/command_output.h"

namespace kv::test {

bool straceInstalled() {
    return std::system("command -v strace >/dev/null 2>&1") == 0;
}

std::string shellWord(std::string_view text) {
    std::string word = "'";
    for (char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote
            // added and the word opened again: it's becomes 'it'\''s'.
            word += "'\\''";
        } else {
            word.push_back(c);
        }
    }
    return word + "'";
}

std::string replayCommand(const std::filesystem::path& program, const std::filesystem::path& dir,
                          std::string_view keys, std::string_view options) {
    std::string command = "cd " + shellWord(dir.string()) + " && " + shellWord(program.string()) +
                          " --date 12-22-2026 ";
    // Not quoted, so that the shell splits the options into separate words.
    if (!options.empty()) command += std::string(options) + " ";
    return command + shellWord(keys);
}

// The command is quoted as a whole because it is the single argument of sh -c, even when it holds
// quoted words already.
std::string straced(std::string_view options, const std::string& command,
                    const std::filesystem::path& trace) {
    // LeakSanitizer cannot follow a program that strace follows already.
    return commandOutput(
        "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" strace -f "
        "-qq -o " +
        shellWord(trace.string()) + " " + std::string(options) + " sh -c " + shellWord(command) +
        " 2>/dev/null");
}

std::vector<ScreenText> printedScreens(const std::string& output) {
    std::vector<ScreenText> screens;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with("--- screen ")) continue;
        ScreenText& screen = screens.emplace_back();
        for (std::string& row : screen) {
            // Output that stops in the middle of a screen leaves its remaining rows empty.
            if (!std::getline(lines, row)) break;
        }
    }
    return screens;
}

}  // namespace kv::test
