#include "reports/census_pass.h"

#include <algorithm>
#include <string_view>

#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "printouts/print_layout.h"
#include "records/permit_file.h"
#include "reports/activity_summary.h"
#include "reports/census_printout.h"
#include "reports/census_tally.h"
#include "reports/census_work_files.h"
#include "reports/permit_number_listing.h"
#include "reports/report_printing.h"
#include "reports/report_ranges.h"
#include "reports/report_recovery.h"
#include "reports/work_file.h"
#include "search/date_range.h"

namespace kv {
namespace {

// The listing work file gives each permit number a print zone of 14 columns.
constexpr std::size_t kPrintZone = 14;

bool censusIntroduction(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 7, 10, "THIS REPORT COMPILES INFORMATION WHICH CAN BE USED TO COMPLETE"},
        {Role::Menu, 8, 10, "BUREAU OF CENSUS FORM C-404, OR AS A GENERAL SUMMARY OF PERMIT"},
        {Role::Menu, 9, 10, "ACTIVITY FOR A GIVEN TIME PERIOD.  TOTAL NUMBER OF BUILDINGS,"},
        {Role::Menu, 10, 10, "TOTAL VALUE OF CONSTRUCTION, AND NUMBER OF HOUSING UNITS ARE"},
        {Role::Menu, 11, 10, "GIVEN BY USE GROUP. INSTRUCTIONS TO ASSIST IN COMPLETING FORM"},
        {Role::Menu, 12, 10, "C-404 ARE INCLUDED.  A SUMMARY OF PERMITS INCLUDED IN EACH"},
        {Role::Menu, 13, 10, "CATEGORY MAY ALSO BE PRINTED. REPORT IS ABOUT 10 PAGES LONG."},
        {Role::Prompt, 16, 28, "PREPARE REPORT NOW? (Y/N)"},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Kept, "CENSUS REPORT", 14, 71, kLines,
                                        kYesNo, Role::Prompt});
}

// The lines of the work files, composed at at; each returns the end of its line. The pass
// writes one or two for every permit.
char* lineEnd(char* at) {
    return std::copy(kLineEnd.begin(), kLineEnd.end(), at);
}

// The record number, as ~hival.tmp has it.
char* recordNumberLine(char* at, std::int32_t slot) {
    return lineEnd(writeNumberText(at, slot));
}

// The permit number in its print zone, then the line it is listed under, as ~dump.tmp has them.
char* listingLine(char* at, std::int32_t permitNumber, std::int32_t line) {
    // The zone blanked whole first: a store of known length, where filling what the number
    // left would cost a call for every permit.
    static constexpr std::string_view kBlankZone = "              ";
    static_assert(kBlankZone.size() == kPrintZone);
    std::copy_n(kBlankZone.data(), kPrintZone, at);
    writeNumberText(at, permitNumber);
    return lineEnd(writeNumberText(at + kPrintZone, line));
}
static_assert(kPrintZone + kLongestNumberText + kLineEnd.size() <= WorkFile::kLongestLine);

struct CensusWork {
    CensusTally tally;
    PermitFile permits;
    WorkFile highValues;
    WorkFile listing;
};

// Every permit of the range issued in the period is counted once, its line written to the
// listing work file and, when it is valued 500,000 or more, its record number to the
// high-value one: all of it where the slot lies, nothing copied. Run again after a failure, the
// scan starts afresh.
void scan(Context& ctx, CensusWork& work, const Period& period, const PermitRange& range) {
    const std::int32_t base = ctx.state.recordBase;
    const DatePeriod issued(period.from, period.through);
    ctx.recovery.run(Step::CensusScan, [&] {
        work.tally = CensusTally{};
        work.permits.open();
        work.highValues.create();
        work.listing.create();
        work.permits.lookDown(slotOf(range.high, base), slotOf(range.low, base),
                              [&](std::int32_t slot, const PermitRecord& record) {
                                  if (!issued.contains(record.dateIssued.view())) return;
                                  const CensusTally::Counted counted = work.tally.count(record);
                                  if (counted.highValue) {
                                      work.highValues.appendLine(
                                          [&](char* at) { return recordNumberLine(at, slot); });
                                  }
                                  work.listing.appendLine([&](char* at) {
                                      return listingLine(at, slot + base, counted.line);
                                  });
                              });
        work.highValues.flush();
        work.listing.flush();
    });
}

void pressAnyKeyToPrint(Context& ctx, CensusMode mode) {
    Screen& screen = ctx.screen();
    paint(screen, Role::Prompt);
    screen.cls();
    if (mode == CensusMode::Summary) {
        screen.printAt(10, 23, "PRESS ANY KEY TO PRINT SUMMARY REPORT");
    } else {
        screen.printAt(10, 27, "PRESS ANY KEY TO PRINT REPORT");
    }
    ctx.keyboard().getKey();
}

bool listingWanted(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Menu, 10, 19, "PERMIT NUMBERS INCLUDED IN EACH CATEGORY MAY"},
        {Role::Menu, 11, 19, "BE PRINTED NOW, IF DESIRED."},
    };
    static constexpr MenuEntry<bool> kAnswers[] = {
        {13, 30, 'Y', "YES", true},
        {13, 44, 'N', "NO", false},
    };
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Kept, "PRINT PERMIT NUMBERS", 6, 50,
                                        kLines, kAnswers, Role::Prompt, EntryStrip{13, 30, 20}});
}

}  // namespace

void censusPass(Context& ctx, CensusMode mode) {
    const RecoveryScope census(ctx.recovery, censusRoutine(ctx));
    ctx.printer().setWidth(Printer::kDefaultWidth);
    if (mode == CensusMode::CensusReport && !censusIntroduction(ctx)) return;
    const auto period = dateRangeDialog(ctx, DateForm::AsTyped);
    if (!period) return;
    const auto range = permitRangeDialog(ctx);
    if (!range) return;
    preparingNotice(ctx);

    const RunState& state = ctx.state;
    CensusWork work{CensusTally{}, PermitFile(ctx.files(), state.dataFile(kPermitFile)),
                    WorkFile(ctx.files(), state.workFile(kHighValueFile)),
                    WorkFile(ctx.files(), state.workFile(kListingFile))};
    scan(ctx, work, *period, *range);

    pressAnyKeyToPrint(ctx, mode);
    if (mode == CensusMode::Summary) {
        printActivitySummary(ctx, work.tally, *period);
    } else {
        printCensusReport(ctx, work.tally, *period, work.permits);
    }
    if (listingWanted(ctx)) {
        printPermitNumberListing(
            ctx, mode == CensusMode::Summary ? PrintKind::Summary : PrintKind::Census);
    }
    for (const WorkFile* file : {&work.highValues, &work.listing}) {
        ctx.recovery.run(Step::CensusDeleteWorkFiles, [&] { ctx.files().remove(file->name()); });
    }
}

}  // namespace kv
