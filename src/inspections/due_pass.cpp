#include "inspections/due_pass.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/quoted_lines.h"
#include "common/text.h"
#include "journal/data_files.h"
#include "records/inspection_files.h"
#include "runtime/flow_change.h"
#include "search/date_range.h"

namespace kv {
namespace {

// Scheduled calls older than this never move.
constexpr std::string_view kEarliestDueDate = "01-01-1995";

struct DueCall {
    std::string scheduled;  // the line of schedule.fil, without its line end
    std::string call;       // the line for the call list: key and text
};

// The calls of the schedule's text that have come due by today, in their order. A line too
// damaged to be read as a scheduled call is never due.
std::vector<DueCall> dueCalls(std::string_view schedule, std::string_view today) {
    std::vector<DueCall> due;
    for (const std::string_view line : splitLines(schedule)) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = quotedFields(line);
        // fields: due date, key, call text
        if (fields.size() >= 3 && dateInRange(fields[0], kEarliestDueDate, today)) {
            due.push_back({std::string(line), quotedLine({fields[1], fields[2]})});
        }
    }
    return due;
}

}  // namespace

void duePass(Context& ctx) {
    FileSystem& files = ctx.files();
    const std::string scheduleFile = ctx.state.dataFile(kScheduleFile);
    std::string schedule;
    ctx.recovery.run(Step::DueReadSchedule, [&] { schedule = files.readAll(scheduleFile); });
    const std::string today = dateText(ctx.clock().today());
    if (dueCalls(schedule, today).empty()) return;
    makeChange(ctx, Step::DueMoveCalls,
               {"due pass", std::nullopt, {*fileLock(kCallListFile), *fileLock(kScheduleFile)}},
               [&](Change& change) {
                   // Another terminal that entered the inspection menu meanwhile moved them.
                   const std::vector<DueCall> due =
                       dueCalls(dataFileContents(files, scheduleFile).value_or(""), today);
                   if (due.empty()) return false;
                   std::vector<std::string> calls;
                   std::vector<std::string> scheduled;
                   for (const DueCall& each : due) {
                       calls.push_back(each.call);
                       scheduled.push_back(each.scheduled);
                   }
                   change.appendLines(std::string(kCallListFile), calls);
                   change.removeLines(std::string(kScheduleFile), scheduled);
                   return true;
               });
}

}  // namespace kv
