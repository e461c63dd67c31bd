/*
 * Reads the argument list in one pass and throws UsageError at the first thing it cannot accept.
 * Each number is checked by itself as it is read; whether the permit count and the first number
 * fit together is checked after the loop, since the options may come in any order. An option left
 * out keeps its default from SampleOptions, and one given twice takes the later value.
 */
#include "app/sample/sample_arguments.h"

#include <limits>

#include "app/command_line.h"
#include "app/sample/sample_dates.h"
#include "common/text.h"
#include "records/permit_file.h"

namespace kv::sample {
namespace {

int wholeNumber(const std::string& option, const std::string& text, int low, int high) {
    // The length test comes before std::stoi, so a long row of digits is refused instead of
    // overflowing int.
    if (!allDigits(text) || text.size() > 5 || std::stoi(text) < low || std::stoi(text) > high) {
        throw UsageError(option + " wants a number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ", not \"" + text + "\"");
    }
    return std::stoi(text);
}

std::uint64_t seedNumber(const std::string& text) {
    try {
        // The digit test keeps out "-1", which std::stoull would wrap to a huge number. A value
        // past 64 bits throws and ends in the same message as text that is no number.
        if (allDigits(text)) return std::stoull(text);
    } catch (const std::out_of_range&) {
    }
    throw UsageError("--seed wants a whole number from 0 to " +
                     std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not \"" + text +
                     "\"");
}

}  // namespace

const char* sampleUsage() {
    // 300, 1000 and 06-15-2026 repeat the defaults of SampleOptions and must be changed together
    // with them.
    return "usage: kivaro61-sample DIR [--permits N] [--seed S] [--today MM-DD-YYYY]\n"
           "                       [--first-permit F]\n"
           "Writes a data directory of N made-up permits (300 unless given) numbered from F\n"
           "(1000) up, one in 50 of them deleted, with their inspections up to today\n"
           "(06-15-2026 unless given). The same options give the same files.\n";
}

SampleOptions parseSampleArguments(const std::vector<std::string>& args) {
    SampleOptions options;
    bool directoryGiven = false;
    CommandLine line(args);
    while (line.next()) {
        const std::string& arg = line.argument();
        if (arg == "--permits") {
            options.permits = wholeNumber(arg, line.value(), 1, kHighestPermitNumber);
        } else if (arg == "--seed") {
            options.seed = seedNumber(line.value());
        } else if (arg == "--today") {
            const std::string text = line.value();
            options.today = dateArgument(arg, text);
            if (!isCalendarDate(options.today)) {
                throw UsageError("--today " + text + " is not a date");
            }
        } else if (arg == "--first-permit") {
            options.firstPermitNumber = wholeNumber(arg, line.value(), 1, kHighestPermitNumber);
        } else if (arg.size() > 1 && arg[0] == '-') {
            // A lone "-" is too short for this test and is taken as the directory.
            throw UsageError("unknown option " + line.given());
        } else if (directoryGiven) {
            throw UsageError("only one directory may be given");
        } else {
            options.directory = arg;
            directoryGiven = true;
        }
    }
    if (!directoryGiven || options.directory.empty()) throw UsageError("no directory given");
    // First number 99999 with 2 permits would end at 100000, so the pair is refused although each
    // passes by itself.
    if (!permitNumbersFit(options)) {
        throw UsageError(std::to_string(options.permits) + " permits from number " +
                         std::to_string(options.firstPermitNumber) +
                         " up would pass permit number " + std::to_string(kHighestPermitNumber));
    }
    return options;
}

}  // namespace kv::sample
