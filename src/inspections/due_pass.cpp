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
    MachineCallFiles files(ctx.files());
    duePass(ctx, files);
}

void duePass(Context& ctx, CallFiles& files) {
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
    ctx.recovery.run(Step::DueAppendCalls,
                     [&] { files.append(ctx.state.dataFile(kCallListFile), moved); });
    ctx.recovery.run(Step::DueReplaceSchedule, [&] { files.replace(scheduleFile, staying); });
}

}  // namespace kv
