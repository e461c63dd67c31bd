#include "inspections/due_pass.h"

#include <string>
#include <vector>

#include "common/quoted_lines.h"
#include "records/inspection_files.h"
#include "search/date_range.h"

namespace kv {
namespace {

// Scheduled calls older than this never move.
constexpr std::string_view kEarliestDueDate = "01-01-1995";

}  // namespace

void duePass(Context& ctx) {
    FileSystem& files = ctx.files();
    const std::string scheduleFile = ctx.state.dataFile(kScheduleFile);
    std::vector<std::string> lines;
    ctx.recovery.run(Step::DueReadSchedule, [&] { lines = files.readLines(scheduleFile); });

    const std::string today = dateText(ctx.clock().today());
    std::string moved;
    std::string staying;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        const std::vector<std::string> fields = quotedFields(line);
        // fields: due date, key, call text
        if (fields.size() >= 3 && dateInRange(fields[0], kEarliestDueDate, today)) {
            moved += quotedLine({fields[1], fields[2]});
        } else {
            staying += line + "\r\n";
        }
    }
    if (moved.empty()) return;
    // The moved calls are on the disk before schedule.fil lets them go: a power loss after the
    // replace would otherwise take them from both files.
    ctx.recovery.run(Step::DueAppendCalls, [&] {
        OpenFile callList = files.open(ctx.state.dataFile(kCallListFile), OpenMode::Append);
        callList.append(moved);
        callList.flush();
        callList.close();
    });
    ctx.recovery.run(Step::DueReplaceSchedule, [&] { files.replace(scheduleFile, staying); });
}

}  // namespace kv
