/*
 * Reads the lines of schedule.fil into calls, sorts and filters them, and cancels chosen ones. A
 * call keeps its whole line beside the parsed fields, because that line is how
 * cancelScheduledCalls finds it again in the file. Listing and cancelling are separate steps, so
 * the list handed in may be out of date and only what the file still holds is acted on.
 */
#include "history/scheduled_calls.h"

#include <algorithm>
#include <optional>

#include "common/permit_numbers.h"
#include "common/quoted_lines.h"
#include "common/text.h"
#include "history/history_file.h"
#include "journal/data_files.h"
#include "records/inspection_files.h"
#include "runtime/flow_change.h"

namespace kv {
namespace {

// yyyymmdd of a stored due date, which sorts as the dates do; none for a text that is no date.
std::optional<std::string> sortableDate(std::string_view due) {
    if (due.size() != 10 || due[2] != '-' || due[5] != '-') return std::nullopt;
    // Year, month and day are put in that order: 12-29-2026 becomes 20261229.
    const std::string digits = std::string(due.substr(6, 4)) + std::string(due.substr(0, 2)) +
                               std::string(due.substr(3, 2));
    if (!allDigits(digits)) return std::nullopt;
    return digits;
}

std::optional<ScheduledCall> parsedCall(std::string_view line) {
    const std::vector<std::string> fields = quotedFields(line);
    // fields: due date, key, call text
    if (fields.size() < 3 || fields[1].size() < 5 || !allDigits(fields[1].substr(0, 5))) {
        return std::nullopt;
    }
    return ScheduledCall{std::string(line), fields[0], fields[1], fields[2],
                         permitNumberValue(fields[1].substr(0, 5))};
}

}  // namespace

std::vector<ScheduledCall> scheduledCalls(std::string_view scheduleText) {
    std::vector<ScheduledCall> calls;
    for (const std::string_view line : splitLines(scheduleText)) {
        if (auto call = parsedCall(line)) calls.push_back(std::move(*call));
    }
    // A due date that is no date sorts after every date.
    const auto order = [](const ScheduledCall& call) {
        return sortableDate(call.due).value_or(std::string(8, '9') + "~");
    };
    // The sort must be stable, or calls with equal keys would lose the order of the file.
    std::stable_sort(
        calls.begin(), calls.end(),
        [&](const ScheduledCall& a, const ScheduledCall& b) { return order(a) < order(b); });
    return calls;
}

std::vector<ScheduledCall> callsOfPermit(const std::vector<ScheduledCall>& calls,
                                         std::int32_t permit) {
    std::vector<ScheduledCall> own;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(own),
                 [&](const ScheduledCall& call) { return call.permit == permit; });
    return own;
}

std::string cancelledCallText(std::string_view due) {
    return "Scheduled inspection of " + std::string(due) + " cancelled.";
}

std::vector<ScheduledCall> readScheduledCalls(Context& ctx, Step step) {
    std::optional<std::string> text;
    ctx.recovery.run(
        step, [&] { text = dataFileContents(ctx.files(), ctx.state.dataFile(kScheduleFile)); });
    return text ? scheduledCalls(*text) : std::vector<ScheduledCall>{};
}

std::size_t cancelScheduledCalls(Context& ctx, Step step, std::int32_t permit,
                                 const std::vector<ScheduledCall>& calls, CancelNote note) {
    std::size_t cancelled = 0;
    // The schedule is read anew inside the change, where both locks are held; the lines found
    // there decide what is removed, not the list passed in.
    makeChange(
        ctx, step,
        {"scheduled call cancelled", permit, {historyLock(permit), *fileLock(kScheduleFile)}},
        [&](Change& change) {
            // What schedule.fil holds now: each line can be taken once.
            const std::string schedule =
                dataFileContents(ctx.files(), ctx.state.dataFile(kScheduleFile)).value_or("");
            // These views point into schedule, which must therefore stay unaltered until the loop
            // is done.
            std::vector<std::string_view> held = splitLines(schedule);
            std::vector<std::string> removed;
            std::vector<std::string> historyLines;
            const std::string key = entryKey(permit, ctx.clock().today());
            for (const ScheduledCall& call : calls) {
                const auto at = std::find(held.begin(), held.end(), call.line);
                if (at == held.end()) continue;
                // Taking the line out of held pairs each call with one line. If calls names the
                // same line twice and the file holds it once, the second search finds nothing and
                // no second history line is written.
                held.erase(at);
                removed.push_back(call.line);
                historyLines.push_back(quotedLine({key, cancelledCallText(call.due)}));
            }
            // Set before the early return, so that the caller gets 0 when nothing was left to
            // cancel.
            cancelled = removed.size();
            if (removed.empty()) return false;
            // The removal and the history lines belong to one change, so neither is recorded
            // without the other.
            change.removeLines(std::string(kScheduleFile), removed);
            if (note == CancelNote::InHistory) {
                change.appendLines(ctx.state.historyName(permit), historyLines);
            }
            return true;
        });
    return cancelled;
}

}  // namespace kv
