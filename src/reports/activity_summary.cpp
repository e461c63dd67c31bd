/*
 * Lays out the one-page activity summary from a tally that is already complete. A fixed table of
 * groups and rows says which census lines each printed row adds up, and one helper turns a row
 * into a line of text. The page is composed whole in a ReportText and then handed to the printer
 * as a single job.
 */
#include "reports/activity_summary.h"

#include <string>
#include <vector>

#include "common/numeric.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"
#include "reports/report_printing.h"
#include "reports/report_text.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

using printer_line::kHeadingOff;
using printer_line::kHeadingOn;

// The valuation of a row stands at this print column, whatever the margin.
constexpr std::size_t kValuationColumn = 65;

// What the figure in parentheses after the building count is called. Units and Rooms both print
// housingUnits; only the word differs.
enum class Second { None, Units, Rooms };

// One printed row: the figures of all its census lines are added together. The numbers in lines
// are form numbers such as 103, not indexes into kCensusLines.
struct SummaryRow {
    const char* label;
    std::vector<std::int32_t> lines;
    Second second = Second::None;
};

// A group with valuation false prints counts only, as demolition lines add no valuation.
struct SummaryGroup {
    const char* heading;
    std::vector<SummaryRow> rows;
    bool valuation = true;
};

// Built at the first call and kept. Each of the 28 census lines stands in exactly one row, so no
// classified permit is left out or shown twice; a line added to kCensusLines needs a place here
// too.
const std::vector<SummaryGroup>& summaryGroups() {
    static const std::vector<SummaryGroup> groups = {
        {"NEW RESIDENTIAL CONSTRUCTION",
         {
             {"Single-family dwellings, new =", {101, 102}},
             {"Multi-family dwellings, new =", {103, 104, 105}, Second::Units},
             {"Mobile homes, new and used =", {100}},
             {"Nonhousekeeping (hotels, motels, etc.) =", {213, 214}, Second::Rooms},
         }},
        {"NEW NONRESIDENTIAL CONSTRUCTION",
         {
             {"Amusement, social, and recreational =", {318}},
             {"Churches, other religious =", {319}},
             {"Factory and industrial =", {320}},
             {"Parking garages (open or enclosed) =", {321}},
             {"Service stations and repair garages =", {322}},
             {"Hospitals and institutional =", {323}},
             {"Offices, banks and professional =", {324}},
             {"Public works and utilities =", {325}},
             {"Schools and other educational", {326}},
             {"Stores and customer service =", {327}},
             {"Other nonresidential buildings =", {328}},
             {"Structures other than buildings =", {329}},
         }},
        {"ADDITIONS, ALTERATIONS AND CONVERSIONS",
         {
             {"Residential (except garages and carports) =", {434}},
             {"Nonresidential and nonhousekeeping =", {437}},
             {"Residential garages and carports =", {438}},
         }},
        {"DEMOLITION",
         {
             {"Single-family dwellings =", {645}},
             {"Multi-family dwellings =", {646, 647, 648}, Second::Units},
             {"All other buildings and structures =", {649}},
         },
         false},
    };
    return groups;
}

void summaryRow(ReportText& text, const CensusTally& tally, const SummaryRow& row, bool valuation) {
    // Rows of several lines, such as 103, 104 and 105, become one set of figures here, both
    // ownerships together.
    const CensusFigures figures = tally.combined(row.lines);
    std::string counts = row.label + numberText(figures.buildings);
    if (row.second == Second::Units) counts += "(" + numberText(figures.housingUnits) + "units)";
    if (row.second == Second::Rooms) counts += "(" + numberText(figures.housingUnits) + "rooms)";
    // Without a valuation the row is plain text; otherwise the amount goes into a second column at
    // kValuationColumn.
    if (!valuation) {
        text.line(counts);
        return;
    }
    text.twoColumns(counts, kValuationColumn, "Valuation = $" + numberText(figures.valuation));
}

}  // namespace

// The tally is only read. It must have been counted over the same period, which is printed as
// given and not compared with it.
void printActivitySummary(Context& ctx, const CensusTally& tally, const Period& period) {
    // Done before anything is composed, because the heading strings used below are taken from
    // ctx.state.
    readPrinterLinesAgain(ctx);
    ReportText text(ctx.state);
    text.opening().lineFeeds(4).printerLine(kHeadingOn);
    text.lineAt(20, "BUILDING PERMIT ACTIVITY REPORT SUMMARY");
    text.periodLine(period.from, period.through);
    text.raw(underscoreLine(text.margin()));
    text.printerLineAlone(kHeadingOff).printerLineAlone(kHeadingOn);
    text.line("Number of building permits issued during period =" +
              numberText(tally.permitsInRange));
    text.line("Total value of construction during period = $" + numberText(tally.totalValuation));
    text.blank();
    // The heading style turned on above the two totals is still on at the first group, so only
    // later groups turn it on again.
    bool first = true;
    for (const SummaryGroup& group : summaryGroups()) {
        if (!first) text.printerLineAlone(kHeadingOn);
        first = false;
        // The string that ends the heading style goes out on the heading's own line, so the rows
        // below print without it.
        text.line(group.heading + ctx.state.printerLine(kHeadingOff));
        for (const SummaryRow& row : group.rows) summaryRow(text, tally, row, group.valuation);
    }
    // Unclassified permits stand in no row, so the rows add up to less than the permit count at
    // the top; the note accounts for the difference and is left out when there is none.
    if (tally.unclassifiedCount > 0) {
        text.blank();
        text.line("NOTE: Permits not classified in the above categories due to missing or invalid");
        text.line("classification codes =" + numberText(tally.unclassifiedCount) +
                  ". Total permits, valuation and fees are correct.");
    }
    text.blank();
    text.line("Total permit fees = $" + numberText(tally.totalPermitFees));
    text.line("Total plan review fees = $" + numberText(tally.totalPlanReviewFees));
    // Ends the page, so that whatever is printed next starts on a fresh one.
    text.formFeed();
    ctx.printer().setWidth(Printer::kDefaultWidth);
    printAsOneJob(ctx, PrintKind::Summary, Step::SummaryDeliver, text.bytes());
}

}  // namespace kv
