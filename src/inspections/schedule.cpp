/*
 * Asks for a due date, composes the call's text and, after a yes, records the call in two files as
 * one change. The date screen repeats until acceptedDueDate returns a value, so the code after it
 * works with a date in stored form. The schedule line and the history line carry the same key and
 * text.
 */
#include "inspections/schedule.h"

#include "common/bottom_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/quoted_lines.h"
#include "common/title_box.h"
#include "history/history_file.h"
#include "records/inspection_files.h"
#include "runtime/flow_change.h"
#include "search/date_range.h"

namespace kv {
namespace {

bool valueWithin(std::string_view text, double low, double high) {
    const double value = numericValue(text);
    return value >= low && value <= high;
}

// Today's date is read once, before the loop, so later attempts are still compared with the day
// the screen was opened.
std::string askForDueDate(Context& ctx) {
    Screen& screen = ctx.screen();
    const std::string today = dateText(ctx.clock().today());
    for (;;) {
        paintPage(screen, Role::Menu);
        screen.cls();
        titleBox(screen, "SCHEDULE INSPECTION", 4, 50);
        paint(screen, Role::Prompt);
        screen.printAt(12, 21, "POST TO INSPECTION LIST ON ");
        screen.printAt(13, 49, "** ** ****");
        // The cursor returns to row 12, putting the typed date directly above the pattern of
        // stars.
        screen.locate(12, 49);
        if (auto due = acceptedDueDate(ctx.keyboard().itemAnswer("", false), today)) return *due;
    }
}

}  // namespace

std::optional<std::string> acceptedDueDate(std::string_view typed, std::string_view today) {
    // The length test comes first because the substr calls and the two index writes below rely on
    // 10 characters.
    if (typed.size() != 10) return std::nullopt;
    if (!valueWithin(typed.substr(0, 2), 1, 12) || !valueWithin(typed.substr(3, 2), 1, 31) ||
        !valueWithin(typed.substr(6, 4), 1994, 2099)) {
        return std::nullopt;
    }
    if (!dateInRange(typed, today, kLastDueDate)) return std::nullopt;
    std::string due(typed);
    // Indexes count from 0: "04/15/2030" is stored as "04-15-2030".
    due[2] = '-';
    due[5] = '-';
    return due;
}

std::string requestCallText(std::string_view opening, const ScheduleRequest& request) {
    std::string text(opening);
    if (!request.phone.empty()) text += "Call " + request.phone + " for appointment. ";
    return text + request.comment;
}

std::string scheduledCallText(ScheduleCaller caller, std::string_view dueDate,
                              const ScheduleRequest& request) {
    const std::string date(dueDate);
    // The request's phone and comment are not used for a reinspection.
    if (caller == ScheduleCaller::Reinspection) {
        return "Scheduled reinspection of violations for " + date + ". ";
    }
    return requestCallText("Inspection call. Post on " + date + ". ", request);
}

void scheduleInspection(Context& ctx, ScheduleCaller caller, const ScheduleRequest& request) {
    const std::string due = askForDueDate(ctx);
    if (yesAtBottom(ctx.screen(), ctx.keyboard(), kSaveQuestion)) {
        const std::int32_t permit = request.permitNumber;
        const std::string key = entryKey(permit, ctx.clock().today());
        const std::string text = scheduledCallText(caller, due, request);
        makeChange(
            ctx, Step::ScheduleAppendEntry,
            {"schedule", permit, {historyLock(permit), *fileLock(kScheduleFile)}},
            [&](Change& change) {
                change.appendLines(std::string(kScheduleFile), {quotedLine({due, key, text})});
                // The history shows the scheduling on the day it was made.
                change.appendLines(ctx.state.historyName(permit), {quotedLine({key, text})});
                return true;
            });
    }
    ctx.state.returnCode = 0;
}

}  // namespace kv
