/*
 * Lays out the census report from a finished CensusTally and hands it to the printer in two
 * stages. Pages 1 to 8 are built into one ReportText and sent together; the page functions pass
 * line numbers to lineBlocks and lineBlock, and bothHalves and halfFigures print the figures.
 * sectionSix then takes record numbers from the work file, has HighValuePermits fetch the records,
 * and sends a page for each. All pages write to the text of the same Printout, so the order of the
 * calls is the order of the pages, and each page ends with its own form feed.
 */
#include "reports/census_printout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "platform/failure.h"
#include "platform/line_reader.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"
#include "reports/census_work_files.h"
#include "reports/report_printing.h"
#include "reports/report_text.h"

namespace kv {
namespace {

using printer_line::kHeadingOff;
using printer_line::kHeadingOn;

// Which figures a block prints: buildings always; housing units on the residential lines and
// demolitions; valuation on everything but demolitions.
enum class Form { Residential, Nonresidential, Demolition };

// numberedTitle and highValuePage put the page number behind this text, so pages 2 to 8 and those
// of section VI share one title.
constexpr std::string_view kPageTitle = "Building Permit Activity Report - page";
constexpr std::size_t kShortRule = 40;

// Prints the figures of one ownership under the heading that bothHalves gives them. A figure of 0
// still gets its line, so the length of a block depends on its form and halves and not on what was
// counted.
void halfFigures(ReportText& text, const CensusFigures& figures, Form form) {
    text.lineAt(12, "Total buildings = " + numberText(figures.buildings));
    if (form != Form::Nonresidential) {
        text.lineAt(12, "Total housing units = " + numberText(figures.housingUnits));
    }
    if (form != Form::Demolition) {
        text.lineAt(12, "Total valuation = $" + numberText(figures.valuation));
    }
}

// A null publicly leaves out the public half together with its heading. That is different from
// public figures of 0, which are printed.
void bothHalves(ReportText& text, const CensusFigures& privately, const CensusFigures* publicly,
                Form form) {
    text.lineAt(8, "Privately owned:");
    halfFigures(text, privately, form);
    if (publicly == nullptr) return;
    text.lineAt(8, "Publicly owned:");
    halfFigures(text, *publicly, form);
}

enum class After { Blank, Nothing };

// line has to be one of kCensusLines, since its index is used without a test. The public figures
// travel as a pointer into the tally, which works because figures returns a reference to the
// stored element.
void lineBlock(ReportText& text, const CensusTally& tally, std::int32_t line, Form form,
               std::string_view heading, After after = After::Blank) {
    text.lineAt(4, heading).blank();
    const bool privateOnly = kCensusLines[censusLineIndex(line)].privateOnly;
    bothHalves(text, tally.figures(line, Ownership::Private),
               privateOnly ? nullptr : &tally.figures(line, Ownership::Public), form);
    if (after == After::Blank) text.blank();
}

// The totals are added up by section over kCensusLines and not from the blocks printed above them.
// Section III is spread over pages 4 to 6, and its totals on page 6 take in the lines of the two
// pages before.
void totalsBlock(ReportText& text, const CensusTally& tally, Section section, Form form,
                 std::string_view heading, After after = After::Blank) {
    text.printerLineAlone(kHeadingOn).lineAt(4, heading).printerLineAlone(kHeadingOff);
    // sectionTotal returns its sum by value, so the public one needs a local whose address can be
    // passed on. Both halves are printed here even if a line of the section is privateOnly.
    const CensusFigures publicly = tally.sectionTotal(section, Ownership::Public);
    bothHalves(text, tally.sectionTotal(section, Ownership::Private), &publicly, form);
    if (after == After::Blank) text.blank();
}

void pageHeading(ReportText& text, std::string_view title) {
    text.lineFeeds(4).line(title).line(repeat('_', kShortRule));
}

std::string numberedTitle(int page) {
    return std::string(kPageTitle) + " " + std::to_string(page);
}

struct LineHeading {
    std::int32_t line;
    const char* heading;
};

void lineBlocks(ReportText& text, const CensusTally& tally, Form form,
                std::initializer_list<LineHeading> blocks) {
    for (const LineHeading& block : blocks) lineBlock(text, tally, block.line, form, block.heading);
}

// The sums on this page cover every counted permit, classified or not, so the blocks that follow
// need not add up to them. A permit of $10,000 with an invalid census code raises totalValuation
// by 10,000 and unclassifiedCount by 1, but no line.
void pageOne(ReportText& text, const CensusTally& tally, const Period& period) {
    text.opening().lineFeeds(4).printerLine(kHeadingOn);
    text.lineAt(24, "BUILDING PERMIT ACTIVITY REPORT");
    text.periodLine(period.from, period.through);
    text.raw(underscoreLine(text.margin())).printerLine(kHeadingOff);
    text.line("This report compiles data which can be used to complete Bureau of Census report");
    text.line("C-404. Line numbers refer to lines on that form. Permits not classified in the");
    text.line("above categories due to missing or invalid classification codes = " +
              numberText(tally.unclassifiedCount) + ".  Total");
    text.line("permits, valuation and fees are correct.");
    text.blank().printerLineAlone(kHeadingOn);
    text.line("Number of building permits issued during period =" +
              numberText(tally.permitsInRange));
    text.line("Total value of construction during period = $" + numberText(tally.totalValuation));
    text.blank();
    text.line("Total permit fees = $" + numberText(tally.totalPermitFees));
    text.line("Total plan review fees = $" + numberText(tally.totalPlanReviewFees));
    text.blank().printerLineAlone(kHeadingOn);
    text.line("SECTION I: NEW RESIDENTIAL HOUSEKEEPING BUILDINGS").printerLineAlone(kHeadingOff);
    lineBlocks(text, tally, Form::Residential,
               {{101, "Single-family houses, detached (line 101)."},
                {102, "Single-family houses, attached (line 102)."},
                {103, "Two-family buildings (line 103)."}});
    text.formFeed();
}

void pageTwo(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(2));
    text.blank(2).line("SECTION I: NEW RESIDENTIAL HOUSEKEEPING BUILDINGS (continued)").blank();
    lineBlock(text, tally, 104, Form::Residential, "Three- and four-family buildings (line 104).");
    lineBlock(text, tally, 105, Form::Residential, "Five-or-more family buildings (line 105).",
              After::Nothing);
    totalsBlock(text, tally, Section::I, Form::Residential, "TOTALS, SECTION I (line 109).");
    text.blank(3);
    lineBlock(text, tally, 100, Form::Residential,
              "Mobile homes (not included in C-404 report or totals)");
    text.formFeed();
}

void pageThree(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(3));
    text.printerLineAlone(kHeadingOn).blank();
    text.line("SECTION II: NEW RESIDENTIAL NONHOUSEKEEPING BUILDINGS")
        .printerLineAlone(kHeadingOff);
    // Section II uses the residential form, so its blocks and its totals show housing units as
    // well as valuation.
    lineBlocks(text, tally, Form::Residential,
               {{213, "Hotels, motels and tourist cabins (line 213)."},
                {214, "Other nonhousekeeping shelter (line 214)."}});
    totalsBlock(text, tally, Section::II, Form::Residential,
                "TOTALS, SECTION II (not used on form C-404)", After::Nothing);
    text.formFeed();
}

void pageFour(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(4));
    text.printerLineAlone(kHeadingOn).blank();
    text.line("SECTION III: NEW NONRESIDENTIAL BUILDINGS").printerLineAlone(kHeadingOff);
    // A block of this form with both halves comes to nine lines, its closing blank included, so
    // these five make 45. A block added here has to fit on the same sheet before the form feed.
    lineBlocks(text, tally, Form::Nonresidential,
               {{318, "Amusement, social and recreational (line 318)."},
                {319, "Churches and other religious (line 319)."},
                {320, "Industrial (line 320)."},
                {321, "Parking garages (line 321)."},
                {322, "Service stations and repair garages (line 322)."}});
    text.formFeed();
}

constexpr std::string_view kSectionThreeContinued =
    "SECTION III: NEW NONRESIDENTIAL BUILDINGS (continued)";

void pageFive(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(5));
    text.blank(2).line(kSectionThreeContinued).blank();
    lineBlocks(text, tally, Form::Nonresidential,
               {{323, "Hospitals and institutional (line 323)."},
                {324, "Offices, banks and professional (line 324)."},
                {325, "Public works and utilities (line 325)."},
                {326, "Schools and other educational (line 326)."},
                {327, "Stores and customer service (line 327)."}});
    text.formFeed();
}

void pageSix(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(6));
    text.blank(2).line(kSectionThreeContinued).blank();
    lineBlocks(text, tally, Form::Nonresidential,
               {{328, "Other nonresidential buildings (line 328)."},
                {329, "Structures other than buildings (line 329)."}});
    totalsBlock(text, tally, Section::III, Form::Nonresidential,
                "TOTALS, SECTION III (not used on form C-404)");
    text.formFeed();
}

void pageSeven(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(7));
    text.blank().printerLineAlone(kHeadingOn);
    text.line("SECTION IV: ADDITIONS, ALTERATIONS AND CONVERSIONS").printerLineAlone(kHeadingOff);
    // This form leaves the housing units off the page, although CensusTally::count adds those of
    // the census code to every line, these included.
    lineBlocks(text, tally, Form::Nonresidential,
               {{434, "Residential, excluding carports and garages(line 434)."},
                {437, "Nonresidential and nonhousekeeping (line 437)."},
                {438, "Residential garages and carports, attached and detached (line 438)."}});
    totalsBlock(text, tally, Section::IV, Form::Nonresidential,
                "TOTALS, SECTION IV (not used on form C-404)");
    text.formFeed();
}

void pageEight(ReportText& text, const CensusTally& tally) {
    pageHeading(text, numberedTitle(8));
    text.blank().printerLineAlone(kHeadingOn);
    text.line("SECTION V: DEMOLITIONS AND RAZING OF BUILDINGS").printerLineAlone(kHeadingOff);
    // Demolitions show buildings and housing units but no valuation, and the section gets no
    // totals block. The value of these permits is still part of totalValuation on page 1.
    lineBlocks(text, tally, Form::Demolition,
               {{645, "Single-family houses, attached and detached (line 645)."},
                {646, "Two-family buildings (line 646)."},
                {647, "Three- and four-family buildings (line 647)."},
                {648, "Five and more-family buildings (line 648)."},
                {649, "All other buildings and structures (line 649)."}});
    text.formFeed();
}

constexpr std::string_view kSectionSix = "SECTION VI: INDIVIDUAL PERMITS OVER $500,000";

// One of these pages is printed for every permit over $500,000: put together without copies.
void highValuePage(ReportText& text, int page, const PermitRecord& stored) {
    // The views taken below point into this printable copy, so it has to live until the last line
    // of the page is written.
    const PermitRecord r = stored.printable();
    static const std::string rule = repeat('_', kShortRule);
    constexpr std::string_view indent = "                ";
    text.lineFeeds(4).joinedLine({kPageTitle, numberText(page)});
    text.line(rule).blank().printerLineAlone(kHeadingOn);
    text.line(kSectionSix).printerLineAlone(kHeadingOff).blank(2);
    // The census code is cut by position: three characters for the line, one for the ownership,
    // two for the housing units. The code 105212 prints item 105, Public and 12 units. classify is
    // not asked, so a permit that fits no census line gets its page too, with the characters it
    // has.
    const std::string_view code = r.censusCode.view();
    text.joinedLine({"Item No. from sec. I - IV (a) = ", code.substr(0, 3)}).blank();
    text.joinedLine({"Kind of building (b) = ", r.useGroup.view()}).blank();
    text.line("Site Address: (b)");
    text.joinedLine({indent, r.streetNumber.trimmedView(), " ", r.streetName.trimmedView()});
    text.blank(3);
    text.line("Owner's name and address: (c)");
    text.joinedLine({indent, r.owner.firstName.trimmedView(), " ", r.owner.lastName.trimmedView()});
    text.joinedLine({indent, r.owner.address.view()});
    text.joinedLine({indent, r.owner.city.trimmedView(), " ", r.owner.state.trimmedView(), ", ",
                     r.owner.zip.trimmedView()});
    text.blank(3);
    // Only a 1 in the fourth place prints Private; every other character prints Public.
    text.line(code[3] == '1' ? "Ownership: (d) = Private" : "Ownership: (d) = Public").blank();
    text.joinedLine({"Valuation: (e)   $", r.constructionValue.view()}).blank();
    text.joinedLine({"Number of housing units (e) =", code.substr(4, 2)}).blank();
    text.line("Number of buildings (e) = 1").blank();
    text.joinedLine({"Building permit number = ", r.permitNumber.view()}).blank();
    text.joinedLine({"Parcel number = ", r.propertyNumber.view()}).formFeed();
}

// Takes the number 9, which the first permit page would have had.
void noHighValuePage(ReportText& text) {
    pageHeading(text, numberedTitle(9));
    text.blank().printerLineAlone(kHeadingOn);
    text.line(kSectionSix).printerLineAlone(kHeadingOff);
    text.line("No permits over $500,000.00 issued during this period.").blank();
    text.line(repeat('_', kShortRule)).blank();
    text.line("END OF REPORT.").formFeed();
}

// The permits of section VI, read a few slots at a time: ~hival.tmp lists them in scan order,
// highest slot first, so that where they lie close together the next one is often among the
// slots read for the one before, and where they lie far apart each costs one read of a page.
class HighValuePermits {
  public:
    explicit HighValuePermits(PermitFile& permits) : permits_(permits) {}

    // The record of slot; Failure 63 for a slot below 1, as a read of it has.
    const PermitRecord& read(std::int32_t slot) {
        if (slot < 1) throw Failure{failure::kBadRecordNumber};
        if (slot < first_ || slot >= first_ + static_cast<std::int32_t>(window_.size())) {
            // Emptied first, so that a read that fails leaves nothing behind.
            window_.clear();
            // The window ends at the wanted slot and reaches down from it. Slot 20 loads slots 13
            // to 20, so a following 17 is answered from memory at index 4; slot 5 loads only 1 to
            // 5, as there is no slot below 1.
            const std::int32_t low = std::max(1, slot - kSlots + 1);
            const std::int32_t count = slot - low + 1;
            window_.resize(static_cast<std::size_t>(count));
            permits_.scanDown(slot, low, [&](std::int32_t at, const PermitRecord& record) {
                window_[static_cast<std::size_t>(at - low)] = record;
                return true;
            });
            first_ = low;
        }
        // The reference points into window_ and holds only until a later read has to load other
        // slots.
        return window_[static_cast<std::size_t>(slot - first_)];
    }

  private:
    static constexpr std::int32_t kSlots = 8;  // 4 KiB

    PermitFile& permits_;
    std::vector<PermitRecord> window_;  // the slots from first_ up
    // With the window still empty, any valid slot lies outside the range that starts here, so the
    // first read loads from the file.
    std::int32_t first_ = 0;
};

// One page per permit of ~hival.tmp, in the order of the file, each sent as it is done.
void sectionSix(Context& ctx, Printout& printout, PermitFile& permits) {
    OpenFile highValues;
    ctx.recovery.run(Step::CensusReadHighValues, [&] {
        highValues = ctx.files().open(ctx.state.workFile(kHighValueFile), OpenMode::Read);
    });
    LineReader recordNumbers(highValues);
    HighValuePermits highValuePermits(permits);
    // Counting on from the eight pages already sent gives the first permit page the number 9. A
    // count still at 8 after the loop means that the work file held no line.
    int page = 8;
    for (;;) {
        std::optional<std::string_view> recordNumber;
        ctx.recovery.run(Step::CensusReadHighValues, [&] { recordNumber = recordNumbers.next(); });
        if (!recordNumber) break;
        // A line that yields a slot below 1 is not skipped: read throws for it, inside the
        // recovery step below.
        const std::int32_t slot = slotForValue(numericValue(*recordNumber), 0);
        // Fetching the permit is a step apart from reading the line, so repeating it takes no
        // further line from the work file. The pointer leads into the window and is used up before
        // the next read can replace it.
        const PermitRecord* record = nullptr;
        ctx.recovery.run(Step::CensusReadHighValuePermit,
                         [&] { record = &highValuePermits.read(slot); });
        highValuePage(printout.text(), ++page, *record);
        printout.send();
    }
    if (page == 8) noHighValuePage(printout.text());
}

}  // namespace

// Needs a complete tally and a finished high-value work file. permits has to be open already, as
// nothing here opens it.
void printCensusReport(Context& ctx, const CensusTally& tally, const Period& period,
                       PermitFile& permits) {
    Printout printout(ctx, PrintKind::Census);
    ReportText& text = printout.text();
    pageOne(text, tally, period);
    pageTwo(text, tally);
    pageThree(text, tally);
    pageFour(text, tally);
    pageFive(text, tally);
    pageSix(text, tally);
    pageSeven(text, tally);
    pageEight(text, tally);
    // Pages 1 to 8 go out before section VI opens its work file, so they are already sent when one
    // of its reads fails.
    printout.send();
    sectionSix(ctx, printout, permits);
    printout.deliver(Step::CensusReportDeliver);
}

}  // namespace kv
