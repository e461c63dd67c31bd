/*
 * Turns the arguments into a request, reads the settings and the permit data, and sends CSV rows
 * either straight to standard output or into a string that replaces the named file. parseArguments
 * settles what can be judged without files, so a usage error ends the run before the data is
 * touched. exportCommand then fixes the permit range, which needs the highest number issued, and
 * hands one selection and one write callback to whichever exporter was chosen. A Failure thrown on
 * the way ends in one catch, which reports the step then under way.
 */
#include "app/export/export_command.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/start_settings.h"
#include "common/text.h"
#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "journal/named_locks.h"
#include "journal/terminal_presence.h"
#include "platform/failure.h"
#include "records/highest_number_file.h"
#include "records/permit_file.h"
#include "reports/inspection_export.h"
#include "reports/permit_export.h"
#include "runtime/configuration.h"
#include "runtime/run_state.h"
#include "runtime/shared_values.h"
#include "runtime/start_up.h"

namespace kv {
namespace {

constexpr const char* kUsage =
    "usage: kivaro61-export [--from MM-DD-YYYY --through MM-DD-YYYY] [--low N] [--high N] "
    "[--public] [--inspections] [--bom] [OUT.csv]\n";

// The byte-order mark of UTF-8, which some spreadsheet programs need to read the file as UTF-8.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The arguments once checked. An absent period means no limit on dates; an absent low or high is
// filled in by exportCommand, since the defaults come from the settings and the permit data.
struct Request {
    std::optional<Period> period;
    std::optional<std::int32_t> low;
    std::optional<std::int32_t> high;
    ExportAudience audience = ExportAudience::Office;
    bool inspections = false;
    bool byteOrderMark = false;
    std::string output;  // empty: standard output
};

// At most five digits are taken, so the largest value is 99999 and std::stoi cannot overflow:
// "00120" gives 120, "123456" gives nothing.
std::optional<std::int32_t> permitNumber(const std::string& text) {
    if (!allDigits(text) || text.size() > 5) return std::nullopt;
    return std::stoi(text);
}

// Empty, after a message, for arguments that make no request.
std::optional<Request> parseArguments(const std::vector<std::string>& args, std::ostream& err) {
    Request request;
    std::optional<std::string> from;
    std::optional<std::string> through;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Checked once for the four options with a value, so that the args[++i] in the branches
        // below stays inside the list.
        const bool takesValue =
            arg == "--from" || arg == "--through" || arg == "--low" || arg == "--high";
        if (takesValue && i + 1 == args.size()) {
            err << "kivaro61-export: " << arg << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        if (arg == "--from" || arg == "--through") {
            const std::string& date = args[++i];
            // isoDate serves only as the test here; the date is kept as it was typed.
            if (isoDate(date).empty()) {
                err << "kivaro61-export: " << date << " is not a date MM-DD-YYYY\n";
                return std::nullopt;
            }
            (arg == "--from" ? from : through) = date;
        } else if (arg == "--low" || arg == "--high") {
            const auto number = permitNumber(args[++i]);
            if (!number) {
                err << "kivaro61-export: " << args[i] << " is not a permit number\n";
                return std::nullopt;
            }
            (arg == "--low" ? request.low : request.high) = number;
        } else if (arg == "--public") {
            request.audience = ExportAudience::Public;
        } else if (arg == "--inspections") {
            request.inspections = true;
        } else if (arg == "--bom") {
            request.byteOrderMark = true;
        } else if (arg.starts_with("-") && arg != "-") {
            err << "kivaro61-export: unknown option " << arg << "\n" << kUsage;
            return std::nullopt;
        } else if (request.output.empty()) {
            // A lone "-" is stored as the empty string, which the rest of the code reads as
            // standard output.
            request.output = arg == "-" ? "" : arg;
        } else {
            err << kUsage;
            return std::nullopt;
        }
    }
    if (from.has_value() != through.has_value()) {
        err << "kivaro61-export: give both --from and --through, or neither\n";
        return std::nullopt;
    }
    // The check above makes sure that through is set whenever from is.
    if (from) request.period = Period{*from, *through};
    return request;
}

}  // namespace

int exportCommand(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
                  std::ostream& err) {
    const auto request = parseArguments(args, err);
    if (!request) return 2;
    // What the program was doing, for the message of a failure.
    std::string doing = "read " + std::string(kConfigurationFile);
    try {
        std::optional<RunState> settings = readStartSettings(files, "kivaro61-export", err);
        if (!settings) return 1;
        RunState& state = *settings;
        doing = "read " + std::string(kHighestNumberFile) + " or " + std::string(kPermitFile);
        PermitFile permits(files, state.dataFile(kPermitFile));
        const std::int32_t highest = highestPermitIssued(files, state, permits);
        PermitRange range{request->high.value_or(highest),
                          request->low.value_or(state.config.firstPermitNumber)};
        // Limits given the wrong way round are swapped, then low is raised to the first permit
        // number. With a first number of 300, --low 500 --high 200 becomes 200 to 500 and then 300
        // to 500.
        if (range.low > range.high) std::swap(range.low, range.high);
        range.low = std::max(range.low, state.config.firstPermitNumber);

        // Standard output takes the rows as they come; a file is replaced whole at the end, so
        // that a failure never leaves half an export under its name.
        std::string csv;
        const auto write = [&](std::string_view line) {
            if (request->output.empty()) {
                out << line;
            } else {
                csv += line;
            }
        };
        // The mark has to go out before the first row, as it counts only at the very start of a
        // file.
        if (request->byteOrderMark) write(kByteOrderMark);
        const ExportSelection selection{range, request->period};
        std::int64_t written = 0;
        if (request->inspections) {
            doing = "read " + std::string(kInspectorList);
            // The list may be absent: the names in state then stay as they were and the export
            // goes on.
            if (files.exists(state.dataFile(kInspectorList))) {
                state.inspectors = inspectorNames(files.readAll(state.dataFile(kInspectorList)));
            }
            doing = "read the inspection history files";
            written = exportInspections(files, state, permits, selection, write);
        } else {
            doing = "read " + std::string(kPermitFile) + " or a history file";
            written = exportPermits(files, state, permits, selection, request->audience, write);
        }
        if (!request->output.empty()) {
            doing = "write " + request->output;
            // While it replaces the file, the export is one of the programs at work on the data
            // directory, as a terminal is: one starting meanwhile does not take the temporary
            // file for what a replace cut short left behind, and none writes a report file
            // meanwhile.
            const std::filesystem::path dataDirectory =
                files.hostPath(state.dataFile(kPermitFile)).parent_path();
            // The order matters: present and writing both use locks, so locks is made first and,
            // as locals are destroyed in reverse, goes last. The report files lock is let go
            // first, once replace has returned or thrown.
            NamedLocks locks(files.io(), dataDirectory / kLockFileName);
            const TerminalPresence present(files.io(), locks, dataDirectory);
            const LockSet writing(locks, {reportFilesLock()});
            files.replace(request->output, csv);
        }
        // The count goes to err, so that standard output holds nothing but CSV.
        err << written << (request->inspections ? " inspections written\n" : " permits written\n");
        return 0;
    } catch (const Failure& failure) {
        err << "kivaro61-export: " << failureText(doing, failure) << "\n";
        return 1;
    }
}

}  // namespace kv
