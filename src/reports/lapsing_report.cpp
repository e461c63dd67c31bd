/*
 * Runs the report on lapsing permits from the question about days to the last key pressed.
 * lapsingReport() scans the permit file from the highest slot down, joins the open permits to
 * their histories, and writes the CSV before showing the pages, so the file is already there when
 * the last page names it. File work goes through ctx.recovery.run(), each kind under its own Step;
 * a step may run again after a fault, so its body must bear repeating.
 */
#include "reports/lapsing_report.h"

#include <optional>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/screen_texts.h"
#include "common/text.h"
#include "common/title_box.h"
#include "entry/edit_field.h"
#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "records/permit_file.h"
#include "reports/lapsing_pages.h"
#include "reports/lapsing_permits.h"
#include "reports/report_ranges.h"

namespace kv {
namespace {

constexpr std::string_view kOfferedDays = "180";
// Matches the five stars painted under the field. Five digits reach 99999 at most, well within
// std::int32_t.
constexpr int kDaysWidth = 5;

// The days asked for until they are a whole number; none when the clerk quits with Q.
std::optional<std::int32_t> askForDays(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "PERMITS ABOUT TO LAPSE", 10, 60);
    printTexts(screen, {{9, 15, "THIS REPORT LISTS THE OPEN PERMITS WITH NO INSPECTION"},
                        {10, 15, "FOR MORE THAN THE DAYS GIVEN (WITH NONE AT ALL, SINCE"},
                        {11, 15, "THEIR ISSUE), OLDEST FIRST. THE LIST IS SHOWN ON THE"},
                        {12, 15, "SCREEN, WRITTEN TO LAPSING.CSV AND MAY BE PRINTED."}});
    paint(screen, Role::KeyLine);
    screen.printAt(25, 30, " Q - QUIT THIS SECTION ");
    for (;;) {
        paint(screen, Role::Prompt);
        printTexts(screen, {{14, 20, "DAYS WITHOUT INSPECTION:"}, {15, 46, "*****"}});
        const std::string answer = trim(editField(ctx, kOfferedDays, kDaysWidth, 14, 46));
        // Any answer that is neither Q nor all digits falls through to the beep, and the loop
        // offers 180 again.
        if (upper(answer) == "Q") return std::nullopt;
        if (allDigits(answer)) return std::stoi(answer);
        ctx.speaker().beep();
    }
}

// The history of one permit, read once; none without a history file.
std::vector<HistoryEntry> historyOf(Context& ctx, std::int32_t permitNumber) {
    // Declared outside the step so that the contents outlive the lambda. Without contents the
    // history is empty, and lapsingPermit() then counts from the issue date.
    std::optional<std::string> contents;
    ctx.recovery.run(Step::LapsingReadHistory,
                     [&] { contents = ctx.files().readAll(ctx.state.historyFile(permitNumber)); });
    return contents ? parseHistory(*contents) : std::vector<HistoryEntry>();
}

// Every permit from the highest down; the history files of the open ones in that order.
std::vector<LapsingPermit> findLapsingPermits(Context& ctx, std::int32_t days, DayNumber today) {
    const RunState& state = ctx.state;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    ctx.recovery.run(Step::LapsingOpenPermitFile, [&] { file.open(); });
    std::vector<LapsingPermit> found;
    // The scan goes down to slot 1, so a highest slot below 1 means there is no record to read.
    const std::int32_t highSlot = slotOf(state.highestPermitNumber, state.recordBase);
    if (highSlot < 1) return found;
    ctx.recovery.run(Step::LapsingScan, [&] {
        found.clear();  // a scan run again after a fault lists afresh
        file.scanDown(
            highSlot, 1,
            [](std::int32_t, const PermitRecord& permit) { return isOpenPermit(permit); },
            [&](std::int32_t, const PermitRecord& permit) {
                // This read is a step of its own inside the scan's step.
                const std::vector<HistoryEntry> history =
                    historyOf(ctx, permitNumberValue(permit.permitNumber.view()));
                if (auto listed = lapsingPermit(permit, history, today, days)) {
                    found.push_back(std::move(*listed));
                }
                return true;
            });
    });
    sortOldestFirst(found);
    return found;
}

}  // namespace

void lapsingReport(Context& ctx) {
    const std::optional<std::int32_t> days = askForDays(ctx);
    if (!days) return;
    preparingNotice(ctx);
    // Read once, so that the days counted and the AS OF line agree even if midnight passes during
    // the scan.
    const Date today = ctx.clock().today();
    const std::vector<LapsingPermit> permits = findLapsingPermits(ctx, *days, dayNumber(today));
    ctx.recovery.run(Step::LapsingWriteList, [&] {
        // The lock object lives only as long as this step's lambda, so it is gone before the clerk
        // starts paging through the list.
        const LockSet writing(ctx.terminal.locks(), {reportFilesLock()});
        ctx.files().replace(ctx.state.dataFile(kLapsingFile), lapsingCsv(permits));
    });
    // LapsingList refers to permits rather than copying them; the vector stays alive here until
    // the pages are closed.
    showLapsingPages(ctx, LapsingList{permits, *days, dateText(today)});
}

}  // namespace kv
