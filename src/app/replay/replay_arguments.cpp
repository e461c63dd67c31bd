/*
 * Builds the ReplayOptions of a run from the command line. parseReplayArguments steps through the
 * arguments with CommandLine and stores what each option gives, but keeps the one KEYS argument as
 * it stands until the loop is done. readKeys then decides whether it means standard input, a file
 * or the script itself, so a bad option is reported before any script is read. Drives, printer
 * setting and user keep their defaults here for the caller to fill.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/command_line.h"
#include "app/replay/key_script.h"
#include "app/replay/replay.h"
#include "common/text.h"

namespace kv {
namespace {

// Without an x the whole text is the code and the count is 1; 25x3 gives code 25 and count 3. The
// six-digit limit on the count keeps std::stoi within int.
void parseFault(const std::string& text, ReplayOptions& options) {
    const auto x = text.find('x');
    const std::string code = text.substr(0, x);
    const std::string count = x == std::string::npos ? "1" : text.substr(x + 1);
    if ((code != "25" && code != "27" && code != "71") || !allDigits(count) || count.size() > 6) {
        throw UsageError("--printer-fault wants 25, 27 or 71, optionally followed by xN");
    }
    options.faultCode = std::stoi(code);
    options.faultCount = std::stoi(count);
}

// Names are matched without regard to case, as the system matches file names.
std::string companionProgram(const std::string& name) {
    // The list's own spelling is returned, not the typed one, because the replay later compares
    // the name exactly: Config comes back as config, help as HELP.
    for (const std::string_view program : kCompanionPrograms) {
        if (upper(name) == upper(program)) return std::string(program);
    }
    throw UsageError("--program wants config or HELP, not \"" + name + "\"");
}

std::string readKeys(const std::string& argument) {
    if (argument == "-") {
        return std::string(std::istreambuf_iterator<char>(std::cin), {});
    }
    std::error_code ec;
    // With the error code, a text that cannot be looked up as a path counts as no file instead of
    // throwing, so a long script falls through to the last return.
    if (std::filesystem::is_regular_file(argument, ec)) {
        std::ifstream in(argument, std::ios::binary);
        if (!in) throw UsageError("cannot read the key script " + argument);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return argument;
}

}  // namespace

const char* replayUsage() {
    return "usage: kivaro61-replay [--date MM-DD-YYYY] [--screens FILE] [--attrs]\n"
           "                       [--printer FILE] [--printer-fault CODE[xN]] [--log FILE]\n"
           "                       [--program config|HELP] KEYS\n"
           "KEYS is a file holding the key script, - for standard input, or the script itself.\n";
}

ReplayOptions parseReplayArguments(const std::vector<std::string>& args) {
    ReplayOptions options;
    std::optional<std::string> keys;
    CommandLine line(args);
    while (line.next()) {
        const std::string& arg = line.argument();
        if (arg == "--date") {
            options.date = dateArgument("--date", line.value());
        } else if (arg == "--screens") {
            options.screensFile = line.value();
        } else if (arg == "--attrs" && !line.hasInlineValue()) {
            options.attrs = true;
        } else if (arg == "--printer") {
            options.printerFile = line.value();
        } else if (arg == "--printer-fault") {
            parseFault(line.value(), options);
        } else if (arg == "--log") {
            options.logFile = line.value();
        } else if (arg == "--program") {
            options.program = companionProgram(line.value());
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            throw UsageError("unknown option " + line.given());
        } else if (keys) {
            throw UsageError("only one key script may be given");
        } else {
            keys = arg;
        }
    }
    if (!keys) throw UsageError("no key script given");
    options.keys = readKeys(*keys);
    return options;
}

}  // namespace kv
