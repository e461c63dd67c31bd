/*
 * Replays the keys of a census report over a data directory filled with permits and compares what
 * is printed with pages built here from a Figures value. The builders nest: halfLines() gives one
 * ownership's figures, halves() joins the two, block() and totals() add headings, and fixedPages()
 * lays them out on eight pages, to which a test appends section VI before expectPages() compares
 * the lot. Figures is not computed from the permits, so a change to mixedSet() needs its counts
 * and sums reworked by hand. Other tests look at the work files, at large totals and at a device
 * fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/sample_permit.h"

// The census report: its eight fixed pages and section VI, byte for byte, for a period with no
// permit and for a mixed set; the work files of the pass.
namespace kv::test {
namespace {

std::string U(std::size_t n) {
    return std::string(n, '_');
}
// Text from column m+k: the margin and k - 1 blanks before it.
std::string At(int k, std::string_view text) {
    // At(12, ...) puts 10 + 12 - 1 = 21 blanks before the text, which therefore starts in column
    // 22.
    return B(10 + static_cast<std::size_t>(k) - 1) + std::string(text) + std::string(CRLF);
}

// One ownership's figures for a line or a section. The zero defaults matter: empty braces in a
// test stand for an ownership with nothing counted, which is still printed, as zeros.
struct Half {
    long long buildings = 0;
    long long units = 0;
    long long valuation = 0;
};

enum class Form { R, N, D };

// N() sets a blank on both sides of the number, so Half{1, 40, 400000} in form R ends its three
// lines in "=  1 ", "=  40 " and "= $ 400000 ".
std::string halfLines(const Half& h, Form form) {
    std::string out = At(12, "Total buildings = " + N(h.buildings));
    if (form != Form::N) out += At(12, "Total housing units = " + N(h.units));
    if (form != Form::D) out += At(12, "Total valuation = $" + N(h.valuation));
    return out;
}

// An empty publicly drops the "Publicly owned:" heading along with its figures. A public Half of
// zeros is different: it prints the heading and its zero lines.
std::string halves(const Half& privately, const std::optional<Half>& publicly, Form form) {
    std::string out = At(8, "Privately owned:") + halfLines(privately, form);
    if (publicly) out += At(8, "Publicly owned:") + halfLines(*publicly, form);
    return out;
}

// The figures a report is expected to show.
struct Figures {
    long long unclassified = 0;
    // Counts the unclassified permits too, as do the valuation and the fees below.
    long long permits = 0;
    long long valuation = 0;
    long long fees = 0;
    long long planFees = 0;
    std::map<int, std::pair<Half, Half>> lines;         // census line: private, public
    std::map<std::string, std::pair<Half, Half>> sums;  // section "I" to "IV"
};

// A census line's block, followed by a blank unless told otherwise.
std::string block(const Figures& f, int line, Form form, std::string_view heading,
                  bool blankAfter = true) {
    // A line the test did not enter counts as zero for both ownerships, so Figures{} is enough to
    // build the blocks of an empty report.
    const auto it = f.lines.find(line);
    const auto both = it == f.lines.end() ? std::pair<Half, Half>{} : it->second;
    const std::optional<Half> publicly =
        line == 319 ? std::nullopt : std::optional<Half>(both.second);
    return At(4, heading) + std::string(CRLF) + halves(both.first, publicly, form) +
           (blankAfter ? std::string(CRLF) : "");
}

// Unlike block(), this opens with kOn and a line end of its own, and kOff follows the heading. The
// sums are looked up by section name and not added up from f.lines, so a test has to enter both.
std::string totals(const Figures& f, const std::string& section, Form form,
                   std::string_view heading, bool blankAfter = true) {
    const auto it = f.sums.find(section);
    const auto both = it == f.sums.end() ? std::pair<Half, Half>{} : it->second;
    return kOn + std::string(CRLF) + At(4, heading) + kOff + std::string(CRLF) +
           halves(both.first, both.second, form) + (blankAfter ? std::string(CRLF) : "");
}

// std::to_string() adds no blanks, so the title ends right after the digit. highValuePage() uses
// N() for its page number and so has a blank after it.
std::string heading(int page) {
    return "\n\n\n\n" + L("Building Permit Activity Report - page " + std::to_string(page)) +
           L(U(40));
}

// Must stay above kNoHighValuePage: the strings of one source file at namespace scope are
// constructed in the order of their definitions, and that page is put together from this one.
const std::string kBlank(CRLF);

// The eight fixed pages for the period 12-01-2026 to 12-31-2026, written from the layout of
// the form.
std::vector<std::string> fixedPages(const Figures& f) {
    std::vector<std::string> p(8);
    p[0] =
        kOpening + "\n\n\n\n" + kOn + At(24, "BUILDING PERMIT ACTIVITY REPORT") +
        // Column 10 + 39 - (10 + 10 + 3) / 2 = 37.5, rounded to the even 38.
        B(37) + "12-01-2026 to 12-31-2026" + std::string(CRLF) + L(U(79)) + kOff +
        L("This report compiles data which can be used to complete Bureau of Census report") +
        L("C-404. Line numbers refer to lines on that form. Permits not classified in the") +
        L("above categories due to missing or invalid classification codes = " + N(f.unclassified) +
          ".  Total") +
        L("permits, valuation and fees are correct.") + kBlank + kOn + kBlank +
        L("Number of building permits issued during period =" + N(f.permits)) +
        L("Total value of construction during period = $" + N(f.valuation)) + kBlank +
        L("Total permit fees = $" + N(f.fees)) + L("Total plan review fees = $" + N(f.planFees)) +
        kBlank + kOn + kBlank + L("SECTION I: NEW RESIDENTIAL HOUSEKEEPING BUILDINGS") + kOff +
        kBlank + block(f, 101, Form::R, "Single-family houses, detached (line 101).") +
        block(f, 102, Form::R, "Single-family houses, attached (line 102).") +
        block(f, 103, Form::R, "Two-family buildings (line 103).") + "\f";
    p[1] = heading(2) + kBlank + kBlank +
           L("SECTION I: NEW RESIDENTIAL HOUSEKEEPING BUILDINGS (continued)") + kBlank +
           block(f, 104, Form::R, "Three- and four-family buildings (line 104).") +
           block(f, 105, Form::R, "Five-or-more family buildings (line 105).", false) +
           totals(f, "I", Form::R, "TOTALS, SECTION I (line 109).") + kBlank + kBlank + kBlank +
           block(f, 100, Form::R, "Mobile homes (not included in C-404 report or totals)") + "\f";
    p[2] = heading(3) + kOn + kBlank + kBlank +
           L("SECTION II: NEW RESIDENTIAL NONHOUSEKEEPING BUILDINGS") + kOff + kBlank +
           block(f, 213, Form::R, "Hotels, motels and tourist cabins (line 213).") +
           block(f, 214, Form::R, "Other nonhousekeeping shelter (line 214).") +
           totals(f, "II", Form::R, "TOTALS, SECTION II (not used on form C-404)", false) + "\f";
    // Section III runs over pages 4 to 6, and its totals come only at the end of page 6. On pages
    // 3 and 4 kOn comes directly after the heading, on pages 7 and 8 one blank line later; the
    // comparison depends on that order.
    p[3] = heading(4) + kOn + kBlank + kBlank + L("SECTION III: NEW NONRESIDENTIAL BUILDINGS") +
           kOff + kBlank +
           block(f, 318, Form::N, "Amusement, social and recreational (line 318).") +
           block(f, 319, Form::N, "Churches and other religious (line 319).") +
           block(f, 320, Form::N, "Industrial (line 320).") +
           block(f, 321, Form::N, "Parking garages (line 321).") +
           block(f, 322, Form::N, "Service stations and repair garages (line 322).") + "\f";
    // Shared by pages 5 and 6. The continued titles, like the one on page 2, are printed without
    // kOn and kOff.
    const std::string continued = L("SECTION III: NEW NONRESIDENTIAL BUILDINGS (continued)");
    p[4] = heading(5) + kBlank + kBlank + continued + kBlank +
           block(f, 323, Form::N, "Hospitals and institutional (line 323).") +
           block(f, 324, Form::N, "Offices, banks and professional (line 324).") +
           block(f, 325, Form::N, "Public works and utilities (line 325).") +
           block(f, 326, Form::N, "Schools and other educational (line 326).") +
           block(f, 327, Form::N, "Stores and customer service (line 327).") + "\f";
    p[5] = heading(6) + kBlank + kBlank + continued + kBlank +
           block(f, 328, Form::N, "Other nonresidential buildings (line 328).") +
           block(f, 329, Form::N, "Structures other than buildings (line 329).") +
           totals(f, "III", Form::N, "TOTALS, SECTION III (not used on form C-404)") + "\f";
    p[6] = heading(7) + kBlank + kOn + kBlank +
           L("SECTION IV: ADDITIONS, ALTERATIONS AND CONVERSIONS") + kOff + kBlank +
           block(f, 434, Form::N, "Residential, excluding carports and garages(line 434).") +
           block(f, 437, Form::N, "Nonresidential and nonhousekeeping (line 437).") +
           block(f, 438, Form::N,
                 "Residential garages and carports, attached and detached (line 438).") +
           totals(f, "IV", Form::N, "TOTALS, SECTION IV (not used on form C-404)") + "\f";
    // Section V has no totals block, and form D leaves the valuation out of each of its blocks.
    p[7] = heading(8) + kBlank + kOn + kBlank +
           L("SECTION V: DEMOLITIONS AND RAZING OF BUILDINGS") + kOff + kBlank +
           block(f, 645, Form::D, "Single-family houses, attached and detached (line 645).") +
           block(f, 646, Form::D, "Two-family buildings (line 646).") +
           block(f, 647, Form::D, "Three- and four-family buildings (line 647).") +
           block(f, 648, Form::D, "Five and more-family buildings (line 648).") +
           block(f, 649, Form::D, "All other buildings and structures (line 649).") + "\f";
    return p;
}

// Page 9 when no permit reaches the amount for section VI. It takes the place of the permit pages
// and is the one expected page that closes with "END OF REPORT."
const std::string kNoHighValuePage =
    heading(9) + kBlank + kOn + kBlank + L("SECTION VI: INDIVIDUAL PERMITS OVER $500,000") + kOff +
    kBlank + L("No permits over $500,000.00 issued during this period.") + kBlank + L(U(40)) +
    kBlank + L("END OF REPORT.") + "\f";

// A section VI page of a sample permit (owner JOHN SMITH at 415 ELM STREET, use group R3).
std::string highValuePage(int page, std::string_view item, std::string_view ownership,
                          std::string_view value, std::string_view units,
                          std::string_view permitNumber) {
    // The value, units and permit number are compared as they stand on paper, so callers pass them
    // already padded: "  600000" fills eight places, and units missing from the code are two
    // blanks.
    return "\n\n\n\n" + L("Building Permit Activity Report - page" + N(page)) + L(U(40)) + kBlank +
           kOn + kBlank + L("SECTION VI: INDIVIDUAL PERMITS OVER $500,000") + kOff + kBlank +
           kBlank + kBlank + L("Item No. from sec. I - IV (a) = " + std::string(item)) + kBlank +
           L("Kind of building (b) = R3") + kBlank + L("Site Address: (b)") +
           L(B(16) + "415 ELM STREET") + kBlank + kBlank + kBlank +
           L("Owner's name and address: (c)") + L(B(16) + "JOHN SMITH") +
           L(B(16) + "415 ELM STREET" + B(22)) + L(B(16) + "SPRINGFIELD IL, 62701") + kBlank +
           kBlank + kBlank + L("Ownership: (d) = " + std::string(ownership)) + kBlank +
           L("Valuation: (e)   $" + std::string(value)) + kBlank +
           L("Number of housing units (e) =" + std::string(units)) + kBlank +
           L("Number of buildings (e) = 1") + kBlank +
           L("Building permit number = " + std::string(permitNumber)) + kBlank +
           L("Parcel number = 12-34-567-890" + B(7)) + "\f";
}

// Main menu R, C, Y, the period of December 2026, all permits, a key to print, no listing.
const std::string kDecemberReport = censusKeys("12-01-2026", "12-31-2026") + "<snap> N";

void expectPages(const std::string& printed, const std::vector<std::string>& expected) {
    // The size check comes first because got is indexed by the positions of expected. A failed
    // ASSERT leaves only this helper; the calling test goes on with its next line.
    const std::vector<std::string> got = pages(printed);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(samePrintout(got[i], expected[i])) << "page " << i + 1;
    }
}

TEST(CensusReport, WithNothingCountedPrintsEveryBlockWithZerosAndSaysSectionSixIsEmpty) {
    DataDir dir(markedPrinter());
    // The only permit is dated one day before the period, so the pass has a record to skip and
    // every figure stays zero.
    storeIssued(dir, 1001, {permit(1001, "101101", "85000", "11-30-2026")});
    const ReplayRun run = replay(dir, kDecemberReport);
    std::vector<std::string> expected = fixedPages(Figures{});
    expected.push_back(kNoHighValuePage);
    expectPages(run.printed, expected);
}

// Permits of December 2026 (and two a day outside it) that reach every kind of block: both
// ownerships, units from the code, a private church and a public one, a mobile home, a
// demolition valued 600,000, one valued exactly 500,000 and one just below.
std::vector<PermitRecord> mixedSet() {
    return {
        permit(1001, "101101", "85000"),
        permit(1002, "101001", "90000"),
        permit(1003, "102001", "120000"),
        permit(1004, "103199", "150000"),
        permit(1005, "104104", "300000"),
        permit(1006, "1051  ", "600000"),
        permit(1007, "100001", "40000"),
        permit(1008, "213140", "400000"),
        permit(1009, "319100", "250000"),
        permit(1010, "319000", "500000"),
        permit(1011, "434101", "499999"),
        permit(1012, "645100", "600000"),
        permit(1013, "649000", "30000"),
        permit(1014, "ABC", "1000"),
        permit(1015, "101101", "70000", "11-30-2026"),
        permit(1016, "101101", "70000", "01-01-2027"),
    };
}

TEST(CensusReport, MixedSetFillsItsLinesAndSectionSixInDescendingOrder) {
    DataDir dir(markedPrinter());
    storeIssued(dir, 1016, mixedSet());
    const ReplayRun run = replay(dir, kDecemberReport);

    Figures f;
    f.unclassified = 2;  // the public church and the code ABC
    // Sixteen permits less the two outside the period.
    f.permits = 14;
    // The sum over all 14 permits, with the 1,000 of the unclassified ABC, the 500,000 of the
    // public church and the 630,000 of the two demolitions, though no block shows those amounts.
    f.valuation = 3665999;
    f.fees = 14LL * 450;
    f.planFees = 14LL * 75;
    f.lines[101] = {{1, 1, 85000}, {1, 1, 90000}};
    f.lines[102] = {{}, {1, 1, 120000}};
    f.lines[103] = {{1, 2, 150000}, {}};  // 2 units whatever the code says
    f.lines[104] = {{1, 4, 300000}, {}};
    f.lines[105] = {{1, 0, 600000}, {}};  // no units in the code
    f.lines[100] = {{}, {1, 1, 40000}};
    f.lines[213] = {{1, 40, 400000}, {}};
    f.lines[319] = {{1, 0, 250000}, {}};
    f.lines[434] = {{1, 0, 499999}, {}};
    f.lines[645] = {{1, 1, 0}, {}};  // demolitions add no valuation
    f.lines[649] = {{}, {1, 0, 0}};
    f.sums["I"] = {{4, 7, 1135000}, {2, 2, 210000}};  // mobile homes are left out
    f.sums["II"] = {{1, 40, 400000}, {}};
    f.sums["III"] = {{1, 0, 250000}, {}};
    f.sums["IV"] = {{1, 0, 499999}, {}};

    std::vector<std::string> expected = fixedPages(f);
    expected.push_back(highValuePage(9, "645", "Private", "  600000", "00", "01012"));
    expected.push_back(highValuePage(10, "319", "Public", "  500000", "00", "01010"));
    expected.push_back(highValuePage(11, "105", "Private", "  600000", "  ", "01006"));
    expectPages(run.printed, expected);
    // The closing words belong to the page that says section VI is empty, so a report with permits
    // listed there ends without them.
    EXPECT_EQ(run.printed.find("END OF REPORT."), std::string::npos);
}

TEST(CensusReport, WorkFilesHoldTheScanAndAreDeletedAfterwards) {
    DataDir dir;
    storeIssued(dir, 1016, mixedSet());
    std::string highValues;
    std::string listing;
    const ReplayRun run = replay(dir, kDecemberReport, {}, [&](const ScreenSnapshot& snap) {
        // Snapshot 1 is taken while the report waits for the key to print. The files have to be
        // read in this callback, since they are deleted by the time replay() returns.
        if (snap.number != 1) return;
        highValues = dir.read(std::string(kWorkFolder) + "/~hival.tmp");
        listing = dir.read(std::string(kWorkFolder) + "/~dump.tmp");
    });
    ASSERT_TRUE(showsScreen(run.screen(1), pressKeyToPrint("PRESS ANY KEY TO PRINT REPORT", 27)));
    // Record numbers: permit number minus 999.
    EXPECT_EQ(highValues, " 13 \r\n 11 \r\n 7 \r\n");
    // Highest permit first, without 1015 and 1016, which lie outside the period; 999 marks the
    // unclassified. N(1014) takes 6 columns and B(8) brings that to 14, so the line number's field
    // starts in column 15.
    std::string expected;
    for (const auto& [number, line] : std::vector<std::pair<int, int>>{{1014, 999},
                                                                       {1013, 649},
                                                                       {1012, 645},
                                                                       {1011, 434},
                                                                       {1010, 999},
                                                                       {1009, 319},
                                                                       {1008, 213},
                                                                       {1007, 100},
                                                                       {1006, 105},
                                                                       {1005, 104},
                                                                       {1004, 103},
                                                                       {1003, 102},
                                                                       {1002, 101},
                                                                       {1001, 101}}) {
        // The line number stands in the print zone that starts at column 15.
        expected += N(number) + B(8) + N(line) + "\r\n";
    }
    EXPECT_EQ(listing, expected);
    EXPECT_FALSE(run.hasWorkFile("~hival.tmp"));
    EXPECT_FALSE(run.hasWorkFile("~dump.tmp"));
    EXPECT_TRUE(showsScreen(run.last(), reportMenuScreen()));
}

TEST(CensusReport, SumsPastTwoBillionDollarsPrintWhole) {
    DataDir dir;
    std::vector<PermitRecord> permits;
    // Twenty-two is the smallest number of such permits that passes 2,147,483,647, the largest
    // signed 32-bit value: 21 of them make 2,099,999,979.
    for (int n = 1001; n <= 1022; ++n) permits.push_back(permit(n, "101101", "99999999"));
    storeIssued(dir, 1022, permits);
    const ReplayRun run = replay(dir, kDecemberReport);
    // 22 times 99,999,999 is more than a 32-bit sum holds.
    EXPECT_NE(run.printed.find(L("Total value of construction during period = $ 2199999978 ")),
              std::string::npos);
    EXPECT_NE(run.printed.find(At(12, "Total valuation = $ 2199999978 ")), std::string::npos);
    // Each of these permits is also above the amount for section VI, so 22 pages follow the eight
    // fixed ones and the last is page 30.
    EXPECT_EQ(pages(run.printed).size(), 8u + 22u);
    EXPECT_NE(run.printed.find(L("Building Permit Activity Report - page 30 ")), std::string::npos);
}

TEST(CensusReport, CountsPastThirtyTwoThousandPermits) {
    DataDir dir;
    // 40,000 is above 32,767, the largest signed 16-bit value, so permits, buildings and units are
    // all checked past that limit.
    storeHouses(dir, 40000);
    const ReplayRun run = replay(dir, kDecemberReport);
    EXPECT_NE(run.printed.find(L("Number of building permits issued during period = 40000 ")),
              std::string::npos);
    EXPECT_NE(run.printed.find(At(12, "Total buildings =  40000 ")), std::string::npos);
    EXPECT_NE(run.printed.find(At(12, "Total housing units =  40000 ")), std::string::npos);
}

TEST(CensusReport, DeviceFaultIsRetriedWithAKeyAndEscGivesUpTheReport) {
    DataDir dir;
    storeIssued(dir, 1016, mixedSet());
    ReplayOptions fault;
    fault.faultCode = 25;
    fault.faultCount = 1;
    // The run without a fault gives the printout that the retried run has to equal, with nothing
    // lost or printed twice.
    const ReplayRun clean = replay(dir, kDecemberReport);
    // The first blank starts the printing, which meets the fault; the snapshot catches the fault
    // screen, the second blank tries again and N declines the listing.
    const ReplayRun retried =
        replay(dir, censusKeys("12-01-2026", "12-31-2026") + " <snap> N", fault);
    // In the colours of the screen before it.
    EXPECT_TRUE(showsScreen(retried.screen(1), deviceFaultScreen('P')));
    EXPECT_EQ(retried.printed, clean.printed);

    // Esc in place of the second blank gives up the report: nothing is printed, and the main menu
    // comes up without the question about the listing, so no N is needed.
    const ReplayRun abandoned =
        replay(dir, censusKeys("12-01-2026", "12-31-2026") + " <Esc><snap>", fault);
    EXPECT_TRUE(abandoned.printed.empty());
    EXPECT_TRUE(showsScreen(abandoned.screen(1), mainMenuScreen()));
    // The main loop's start-up removed the work files the pass left.
    EXPECT_FALSE(abandoned.hasWorkFile("~hival.tmp"));
    EXPECT_FALSE(abandoned.hasWorkFile("~dump.tmp"));
}

}  // namespace
}  // namespace kv::test
