/*
 * Reads the whole journal into a JournalContents, then walks its entries from last to first, keeps
 * those that match the permit and period asked for, and turns each into one or more CSV rows.
 * parseArguments rewrites the dates as yyyy-mm-dd so that inPeriod can compare them with an
 * entry's time as strings. The rows gather in one string and go out only after the last entry, so
 * a journal that cannot be read yields no partial output.
 */
#include "app/journal/journal_command.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include "app/command_line.h"
#include "app/start_settings.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "journal/journal_contents.h"
#include "journal/journal_file.h"
#include "journal/lock_map.h"
#include "journal/named_locks.h"
#include "reports/csv.h"
#include "reports/permit_export.h"
#include "utilities/change_log_text.h"

namespace kv {
namespace {

constexpr const char* kUsage =
    "usage: kivaro61-journal [--permit N] [--from MM-DD-YYYY --through MM-DD-YYYY] [OUT.csv]\n";

// The order is that of the cells entryRows puts together: six from the entry, three from the field
// change, then done. A column added here needs its cell there.
const std::vector<std::string> kColumns = {"Entry",  "Time",  "User", "Terminal", "Action",
                                           "Permit", "Field", "Old",  "New",      "Done"};

struct Request {
    std::optional<std::int32_t> permit;
    std::optional<std::string> from;     // yyyy-mm-dd
    std::optional<std::string> through;  // yyyy-mm-dd
    std::optional<std::string> output;   // none, or "-": standard output
};

// The zero padding makes order as text the same as order in time: 2024-03-07 sorts before
// 2024-11-02, which 2024-3-7 would not.
std::string isoText(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// Throws UsageError for arguments that make no request.
Request parseArguments(const std::vector<std::string>& args) {
    Request request;
    CommandLine line(args);
    while (line.next()) {
        const std::string& arg = line.argument();
        if (arg == "--permit") {
            const std::string number = line.value();
            if (!allDigits(number) || number.size() > 5) {
                throw UsageError(number + " is not a permit number");
            }
            request.permit = std::stoi(number);
        } else if (arg == "--from") {
            request.from = isoText(dateArgument(arg, line.value()));
        } else if (arg == "--through") {
            // Only a double dash marks an option, so "-" reaches the output branch below.
            request.through = isoText(dateArgument(arg, line.value()));
        } else if (arg.starts_with("--")) {
            throw UsageError("unknown option " + arg);
        } else if (request.output) {
            throw UsageError("one output file at most");
        } else {
            request.output = arg;
        }
    }
    if (request.from.has_value() != request.through.has_value()) {
        throw UsageError("give both --from and --through, or neither");
    }
    return request;
}

// Whether the entry was made in the period asked for: its own date, as its time has it.
bool inPeriod(const JournalEntry& entry, const Request& request) {
    if (!request.from) return true;
    // Both ends count as inside. A time shorter than ten characters has no full date, so such an
    // entry is left out once a period is asked for.
    const std::string day = entry.time.substr(0, 10);
    return day.size() == 10 && day >= *request.from && day <= *request.through;
}

std::string entryRows(const LoggedChange& logged) {
    const JournalEntry& entry = logged.entry;
    const std::vector<std::string> lead = {
        std::to_string(entry.id), entry.time,   entry.user,
        entry.terminal,           entry.action, entry.permit ? fiveDigits(*entry.permit) : ""};
    const std::string done = logged.done ? "yes" : "no";
    // Each row starts from a copy of the same six cells, so a change of three fields gives three
    // rows with the same entry number.
    auto row = [&](const std::string& field, const std::string& was, const std::string& is) {
        std::vector<std::string> fields = lead;
        fields.insert(fields.end(), {field, was, is, done});
        return csvLine(fields);
    };
    if (entry.changes.empty()) return row("", "", "");
    std::string rows;
    for (const FieldChange& change : entry.changes) {
        rows += row(change.field, change.before, change.after);
    }
    return rows;
}

}  // namespace

int journalCommand(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
                   std::ostream& err) {
    std::optional<Request> request;
    try {
        request = parseArguments(args);
    } catch (const UsageError& error) {
        err << "kivaro61-journal: " << error.what() << "\n" << kUsage;
        return 2;
    }
    std::string doing = "read " + std::string(kConfigurationFile);
    try {
        const std::optional<RunState> state = readStartSettings(files, "kivaro61-journal", err);
        if (!state) return 1;
        doing = "read " + std::string(kJournalFile);
        const std::filesystem::path dir = files.hostPath(state->dataFile(""));
        NamedLocks locks(files.io(), dir / kLockFileName);
        JournalFile journal(files.io(), locks, dir / kJournalFile);
        JournalContents contents;
        journal.read(0, [&](JournalLines&& lines) { contents.add(std::move(lines)); });

        // The heading row is written even when no entry matches.
        std::string csv = csvLine(kColumns);
        std::int64_t written = 0;
        for (auto it = contents.entries.rbegin(); it != contents.entries.rend(); ++it) {
            // Two optionals are compared: an entry without a permit number differs from the one
            // asked for and is skipped too.
            if (request->permit && it->entry.permit != request->permit) continue;
            if (!inPeriod(it->entry, *request)) continue;
            csv += entryRows(*it);
            // Counts changes, not rows: an entry with three changed fields adds one.
            ++written;
        }
        if (!request->output || *request->output == "-") {
            out << csv;
        } else {
            doing = "write " + *request->output;
            files.replace(*request->output, csv);
        }
        err << written << " changes written\n"
            << contents.damaged << " damaged lines of " << kJournalFile << " skipped\n";
        return 0;
    } catch (const Failure& failure) {
        err << "kivaro61-journal: " << failureText(doing, failure) << "\n";
        return 1;
    }
}

}  // namespace kv
