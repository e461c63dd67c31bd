#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/replay/key_script.h"
#include "app/replay/replay.h"
#include "common/text.h"

namespace kv {
namespace {

bool allDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

Date parseDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-' || !allDigits(text.substr(0, 2)) ||
        !allDigits(text.substr(3, 2)) || !allDigits(text.substr(6, 4))) {
        throw UsageError("--date wants MM-DD-YYYY, not \"" + text + "\"");
    }
    const Date date{std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2)),
                    std::stoi(text.substr(6, 4))};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31) {
        throw UsageError("--date " + text + " is not a date");
    }
    return date;
}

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
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            if (const auto eq = arg.find('='); eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        const auto value = [&]() -> std::string {
            if (inlineValue) return *inlineValue;
            if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--date") {
            options.date = parseDate(value());
        } else if (arg == "--screens") {
            options.screensFile = value();
        } else if (arg == "--attrs" && !inlineValue) {
            options.attrs = true;
        } else if (arg == "--printer") {
            options.printerFile = value();
        } else if (arg == "--printer-fault") {
            parseFault(value(), options);
        } else if (arg == "--log") {
            options.logFile = value();
        } else if (arg == "--program") {
            options.program = companionProgram(value());
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "-") {
            throw UsageError("unknown option " + args[i]);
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
