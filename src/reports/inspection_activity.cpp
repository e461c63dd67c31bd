/*
 * Goes through the history files of a permit range, counts the inspection visits of a period and
 * shows the totals, then offers to print them. scanHistories reads one file at a time and hands
 * its entries to countVisits, which adds to a single VisitCounts. The screen, the printout and the
 * counting share kKindLines, so the kinds stay in the same order in all three. The totals are
 * counted once; printing again uses them as they are.
 */
#include "reports/inspection_activity.h"

#include <array>
#include <string>

#include "common/boxed_question.h"
#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "common/title_box.h"
#include "history/data_string.h"
#include "printouts/printer_lines.h"
#include "reports/report_printing.h"
#include "reports/report_recovery.h"
#include "reports/report_text.h"
#include "runtime/shared_values.h"
#include "search/date_range.h"

namespace kv {
namespace {

bool introduction(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 9, 15, "THIS REPORT WILL SUMMARIZE ALL INSPECTIONS DONE"},
        {Role::Menu, 10, 15, "DURING A GIVEN TIME PERIOD. RESULTS WILL BE SHOWN"},
        {Role::Menu, 11, 15, "ON THE SCREEN, AND MAY ALSO BE PRINTED."},
        {Role::Prompt, 13, 24, "DO YOU WISH TO PROCEED?"},
        {Role::Emphasis, 13, 47, "    (Y/N)"},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Kept, "INSPECTION SUMMARY REPORT", 10,
                                        60, kLines, kYesNo, Role::Prompt});
}

VisitCounts scanHistories(Context& ctx, const Period& period, const PermitRange& range) {
    VisitCounts counts;
    // Works down from the high number with both ends included; a range whose high end lay below
    // its low one would leave the counts at zero.
    for (std::int32_t permit = range.high; permit >= range.low; --permit) {
        std::string contents;
        ctx.recovery.run(Step::InspectionActivityReadHistory,
                         [&] { contents = ctx.files().readAll(ctx.state.historyFile(permit)); });
        // Set by the recovery when the permit has no history file.
        if (ctx.state.returnCode == 1) {
            // Cleared before going on, or the next permit would be passed over even though its
            // history was read.
            ctx.state.returnCode = 0;
            continue;
        }
        countVisits(counts, parseHistory(contents), period);
    }
    return counts;
}

struct KindLine {
    std::int32_t VisitCounts::*count;
    const char* screenText;
    const char* printedText;
};

// The position is the purpose code less one: countVisits matches '1' with the first row and '5'
// with the last, so the rows may not be reordered, and a new one takes the next digit.
constexpr std::array<KindLine, 5> kKindLines = {{
    {&VisitCounts::site, "SITE INSPECTIONS", "site inspections"},
    {&VisitCounts::foundation, "FOUNDATION INSPECTIONS", "foundation inspections"},
    {&VisitCounts::framing, "FRAMING INSPECTIONS", "framing inspections"},
    {&VisitCounts::final, "FINAL INSPECTIONS", "final inspections"},
    {&VisitCounts::other, "OTHER INSPECTIONS", "other inspections"},
}};

// Whether the result is printed.
constexpr MenuEntry<bool> kResultKeys[] = {
    {25, 27, 'P', "PRINT", true},
    {25, 42, 'M', "MAIN MENU", false},
};

void showResult(Context& ctx, const VisitCounts& counts, const Period& period) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "INSPECTION ACTIVITY REPORT", 12, 60);
    screen.printAt(8, 17, "DURING THE PERIOD FROM " + period.from + " TO " + period.through);
    screen.printAt(10, 20, numberText(counts.visits) + "INSPECTION VISITS WERE MADE, INCLUDING:");
    int row = 11;
    for (const KindLine& kind : kKindLines) {
        screen.printAt(row++, 30, numberText(counts.*kind.count) + kind.screenText);
    }
    drawKeyLine(screen, {25, 25, 32}, kResultKeys, Role::Menu);
}

void printResult(Context& ctx, const VisitCounts& counts, const Period& period) {
    // Comes before the text is built, because the heading strings are taken from the run state.
    readPrinterLinesAgain(ctx);
    ReportText text(ctx.state);
    text.blank(5).printerLineAlone(printer_line::kHeadingOn);
    text.line(repeat(' ', 27) + "INSPECTION ACTIVITY REPORT" +
              ctx.state.printerLine(printer_line::kHeadingOff));
    text.line(repeat(' ', 28) + period.from + " TO " + period.through);
    text.blank(2);
    text.line(repeat(' ', 18) + numberText(counts.visits) +
              "Inspection visits were made, including:");
    for (const KindLine& kind : kKindLines) {
        text.line(repeat(' ', 30) + numberText(counts.*kind.count) + kind.printedText);
    }
    text.formFeed();
    printAsOneJob(ctx, PrintKind::Activity, Step::InspectionActivityDeliver, text.bytes());
}

}  // namespace

void countVisits(VisitCounts& counts, const std::vector<HistoryEntry>& entries,
                 const Period& period) {
    for (const HistoryEntry& entry : entries) {
        // This test guards the fixed key positions read below, which a text line need not have.
        if (!entry.isInspectionLine()) continue;
        if (!dateInRange(keyDateWithCentury(entry.key), period.from, period.through)) continue;
        // Counted before the purposes are looked at, so a visit whose codes match no kind still
        // counts as a visit.
        ++counts.visits;
        const char first = entry.key[11];
        const char second = entry.key[12];
        for (std::size_t kind = 0; kind < kKindLines.size(); ++kind) {
            const char digit = static_cast<char>('1' + kind);
            // Codes '1' and '3' add one to site and one to framing for a single visit; '2' in both
            // places adds only one to foundation, because the two tests are joined by an or.
            if (first == digit || second == digit) ++(counts.*kKindLines[kind].count);
        }
    }
}

void inspectionActivityReport(Context& ctx) {
    const RecoveryScope activity(ctx.recovery, inspectionActivityRoutine(ctx));
    // scanHistories takes a 1 here as a missing history, so one left from earlier must not reach
    // the first permit.
    ctx.state.returnCode = 0;
    if (!introduction(ctx)) return;
    const auto period = dateRangeDialog(ctx, DateForm::Strict);
    if (!period) return;
    const auto range = permitRangeDialog(ctx);
    if (!range) return;
    preparingNotice(ctx);
    const VisitCounts counts = scanHistories(ctx, *period, *range);
    for (;;) {
        showResult(ctx, counts, *period);
        if (!chosenAction(ctx.keyboard(), kResultKeys)) return;
        printResult(ctx, counts, *period);
    }
}

}  // namespace kv
