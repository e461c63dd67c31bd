/*
 * Checks the printed activity summary by replaying keys over stored permits and comparing what was
 * printed. storeDecember supplies a fixed set of permits, SummaryFigures holds the totals expected
 * for the range scanned, and summaryPage turns them into a full page, with row laying out the
 * lines that carry a valuation. The first two tests compare the whole page; the later ones look
 * for single lines that show fresh totals, rounding, large counts and line breaks. Scan order,
 * from the highest number down, matters to the rounding figures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/menu_screens.h"

// The summary of building permit activity: the census lines of both ownerships folded into
// plain-language rows, byte for byte, with and without unclassified permits.
namespace kv::test {
namespace {

// margin + text, then "Valuation = $" at print column 65.
std::string row(const std::string& text, long long valuation) {
    std::string line = B(10) + text;
    // resize pads a short line but also cuts a long one, so text beyond 54 characters would lose
    // its end without an error. The hotel line uses all 54: 40 up to the equals sign, 3 for the
    // count and 11 for the rooms.
    line.resize(64, ' ');
    return line + "Valuation = $" + N(valuation) + std::string(CRLF);
}

// The tests fill this by position, and all fields have the same type, so two swapped numbers still
// compile. A figure added in the middle shifts every initialiser after it.
struct SummaryFigures {
    long long permits, valuation;
    long long singleFamily, singleFamilyValue;
    long long multiFamily, multiFamilyUnits, multiFamilyValue;
    long long mobileHomes, mobileHomeValue;
    long long churches, churchValue;
    long long residentialAdditions, residentialAdditionValue;
    long long singleDemolitions, otherDemolitions;
    long long unclassified;
    long long fees, planFees;
};

// Fits only data with one hotel permit of 40 rooms worth 400000, because that line is written with
// fixed numbers, as are the lines at zero. A line without permits is still expected, with 0 for
// its count and its valuation.
std::string summaryPage(const SummaryFigures& f) {
    const std::string blank(CRLF);
    std::string page =
        kOpening + "\n\n\n\n" + kOn + B(29) + "BUILDING PERMIT ACTIVITY REPORT SUMMARY" + blank +
        B(37) + "12-01-2026 to 12-31-2026" + blank + L(std::string(79, '_')) + kOff + blank + kOn +
        blank + L("Number of building permits issued during period =" + N(f.permits)) +
        L("Total value of construction during period = $" + N(f.valuation)) + blank +
        L("NEW RESIDENTIAL CONSTRUCTION" + kOff) +
        row("Single-family dwellings, new =" + N(f.singleFamily), f.singleFamilyValue) +
        row("Multi-family dwellings, new =" + N(f.multiFamily) + "(" + N(f.multiFamilyUnits) +
                "units)",
            f.multiFamilyValue) +
        row("Mobile homes, new and used =" + N(f.mobileHomes), f.mobileHomeValue) +
        // Fills the line to column 64 exactly: the valuation follows on the same line.
        row("Nonhousekeeping (hotels, motels, etc.) =" + N(1) + "(" + N(40) + "rooms)", 400000) +
        kOn + blank + L("NEW NONRESIDENTIAL CONSTRUCTION" + kOff) +
        row("Amusement, social, and recreational =" + N(0), 0) +
        row("Churches, other religious =" + N(f.churches), f.churchValue) +
        row("Factory and industrial =" + N(0), 0) +
        row("Parking garages (open or enclosed) =" + N(0), 0) +
        row("Service stations and repair garages =" + N(0), 0) +
        row("Hospitals and institutional =" + N(0), 0) +
        row("Offices, banks and professional =" + N(0), 0) +
        row("Public works and utilities =" + N(0), 0) +
        row("Schools and other educational" + N(0), 0) +
        row("Stores and customer service =" + N(0), 0) +
        row("Other nonresidential buildings =" + N(0), 0) +
        row("Structures other than buildings =" + N(0), 0) + kOn + blank +
        L("ADDITIONS, ALTERATIONS AND CONVERSIONS" + kOff) +
        row("Residential (except garages and carports) =" + N(f.residentialAdditions),
            f.residentialAdditionValue) +
        row("Nonresidential and nonhousekeeping =" + N(0), 0) +
        row("Residential garages and carports =" + N(0), 0) + kOn + blank + L("DEMOLITION" + kOff) +
        L("Single-family dwellings =" + N(f.singleDemolitions)) +
        L("Multi-family dwellings =" + N(0) + "(" + N(0) + "units)") +
        L("All other buildings and structures =" + N(f.otherDemolitions));
    // Permits that fit no line still count in the totals at the top, and the note accounts for the
    // difference. At zero, neither the note nor the blank line before it is expected.
    if (f.unclassified > 0) {
        page +=
            blank +
            L("NOTE: Permits not classified in the above categories due to missing or invalid") +
            L("classification codes =" + N(f.unclassified) +
              ". Total permits, valuation and fees are correct.");
    }
    // The fees and the closing form feed follow with or without the note.
    return page + blank + L("Total permit fees = $" + N(f.fees)) +
           L("Total plan review fees = $" + N(f.planFees)) + "\f";
}

// December 2026: houses of both ownerships, a duplex, a three- and a five-unit building, a
// mobile home, a motel of 40 rooms, two churches (the public one fits no line), an addition,
// two demolitions and a code that fits nothing.
void storeDecember(const DataDir& dir) {
    // The values add up to 3665999. Of this, 2534999 appears in the valuation column; the two
    // demolitions, 630000 together, print counts only, and permits 1010 and 1014, 501000 together,
    // fit no line. A change to a record here has to be carried into the figures of the tests
    // below.
    storeIssued(dir, 1014,
                {permit(1001, "101101", "85000"), permit(1002, "101001", "90000"),
                 permit(1003, "102001", "120000"), permit(1004, "103199", "150000"),
                 permit(1005, "104104", "300000"), permit(1006, "1051  ", "600000"),
                 permit(1007, "100001", "40000"), permit(1008, "213140", "400000"),
                 permit(1009, "319100", "250000"), permit(1010, "319000", "500000"),
                 permit(1011, "434101", "499999"), permit(1012, "645100", "600000"),
                 permit(1013, "649000", "30000"), permit(1014, "ABC", "1000")});
}

TEST(ActivitySummary, WithUnclassifiedPermitsAddsTheNote) {
    DataDir dir(markedPrinter());
    storeDecember(dir);
    // The space answers the prompt and starts the printout; after the N the second snapshot finds
    // the report menu again.
    const ReplayRun run = replay(dir, summaryKeys("12-01-2026", "12-31-2026") + "<snap> N<snap>");
    EXPECT_TRUE(
        showsScreen(run.screen(1), pressKeyToPrint("PRESS ANY KEY TO PRINT SUMMARY REPORT", 23)));
    // The counts add up like the values: 3 single, 3 multi, 1 mobile, 1 hotel, 1 church, 1
    // addition, 2 demolitions and 2 unclassified make 14. Fees come to 450 and 75 a permit: 14 x
    // 450 = 6300 and 14 x 75 = 1050.
    const SummaryFigures f{14, 3665999, 3, 295000, 3, 6, 1050000, 1,    40000,
                           1,  250000,  1, 499999, 1, 1, 2,       6300, 1050};
    EXPECT_TRUE(samePrintout(run.printed, summaryPage(f)));
    EXPECT_TRUE(showsScreen(run.screen(2), reportMenuScreen()));
}

TEST(ActivitySummary, WithEveryPermitClassifiedLeavesTheNoteOut) {
    DataDir dir(markedPrinter());
    storeDecember(dir);
    // Permits 1009 down to 1001 only.
    const ReplayRun run =
        replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter>1009<Enter>1001<Enter> N");
    // Stopping at 1009 leaves out both unclassified permits, the addition and the demolitions. The
    // fees shrink to 9 x 450 = 4050 and 9 x 75 = 675.
    const SummaryFigures f{9, 2035000, 3, 295000, 3, 6, 1050000, 1,    40000,
                           1, 250000,  0, 0,      0, 0, 0,       4050, 675};
    EXPECT_TRUE(samePrintout(run.printed, summaryPage(f)));
}

TEST(ActivitySummary, ThenTheCensusReportInTheSameVisitCountsAfresh) {
    DataDir dir;
    storeDecember(dir);
    // substr(1) drops the R that opens the report menu, since the N has already led back there.
    // Both reports therefore run without a restart between them.
    const ReplayRun run =
        replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter>1005<Enter>1001<Enter> N" +
                        censusKeys("12-01-2026", "12-31-2026").substr(1) + " N");
    const std::string summary = pages(run.printed).at(0);
    // Everything after the summary's page. Had the first report's 5 permits, worth 745000, been
    // carried over, the census would show 19 permits and 4410999.
    const std::string census = run.printed.substr(summary.size());
    EXPECT_NE(summary.find(L("Number of building permits issued during period = 5 ")),
              std::string::npos);
    EXPECT_EQ(summary.find("NOTE:"), std::string::npos);
    EXPECT_NE(census.find(L("Number of building permits issued during period = 14 ")),
              std::string::npos);
    EXPECT_NE(census.find("invalid classification codes =  2 .  Total"), std::string::npos);
    EXPECT_NE(census.find(L("Total value of construction during period = $ 3665999 ")),
              std::string::npos);
}

TEST(ActivitySummary, MoneyIsMadeWholeAfterEveryAdditionWholeDollarsAmongThem) {
    DataDir dir;
    // In scan order, highest first: 0.5 -> 0, 0.5 -> 0, 3, 3.5 -> 4, 4.5 -> 4 (halves to
    // even), where the exact sum 5 would print 5. Whole dollars left and right in their fields
    // add as they are.
    std::vector<PermitRecord> permits = {
        permit(1001, "101101", "0.5"),    permit(1002, "101101", "0.5"),
        permit(1003, "101101", "3"),      permit(1004, "101101", "0.5"),
        permit(1005, "101101", "0.5"),    permit(1006, "101101", "1250000"),
        permit(1007, "101101", "1250000")};
    // Index 5 is permit 1006, outside the first summary's range of 1001 to 1005, so this value
    // counts only in the second.
    permits[5].constructionValue.set("1250000");  // left in its field, blanks after it
    storeIssued(dir, 1007, permits);
    const ReplayRun run =
        replay(dir, "RS12-01-2026<Enter>12-31-2026<Enter>1005<Enter>1001<Enter> N" +
                        summaryKeys("12-01-2026", "12-31-2026").substr(1) + " N");
    const std::vector<std::string> printed = pages(run.printed);
    // Stops the test before printed[1] is read if the second summary did not print.
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_NE(printed[0].find(L("Total value of construction during period = $ 4 ")),
              std::string::npos);
    EXPECT_NE(printed[0].find(row("Single-family dwellings, new =" + N(5), 4)), std::string::npos);
    // Permits 1007 and 1006 make 2500000, two halves round back down to it, 3 gives 2500003, then
    // 2500003.5 goes up to 2500004 and 2500004.5 back down to 2500004. The exact sum would be
    // 2500005.
    EXPECT_NE(printed[1].find(L("Total value of construction during period = $ 2500004 ")),
              std::string::npos);
}

// 40,000 houses: the counts and sums of every line are past what 16 bits hold.
TEST(ActivitySummary, CountsPastThirtyTwoThousandPermits) {
    DataDir dir;
    // The expected lines imply 1000 of value, 450 of permit fee and 75 of plan fee for each house;
    // 40000 is above 32767, the signed 16-bit limit.
    storeHouses(dir, 40000);
    const std::string printed = replay(dir, summaryKeys("12-01-2026", "12-31-2026") + " N").printed;
    for (const std::string& line :
         {L("Number of building permits issued during period = 40000 "),
          L("Total value of construction during period = $ 40000000 "),
          row("Single-family dwellings, new =" + N(40000), 40000000),
          L("Total permit fees = $ 18000000 "), L("Total plan review fees = $ 3000000 ")}) {
        EXPECT_NE(printed.find(line), std::string::npos) << line;
    }
}

// The printer takes 100 columns to a line: with a margin of 21 the underscore line fills them
// exactly, with 22 its last underscore goes to a line of its own.
TEST(ActivitySummary, APrintedLineBreaksOnlyPastHundredColumns) {
    const struct {
        std::string margin;
        std::string underscores;
    } cases[] = {
        {"21", B(21) + std::string(79, '_') + std::string(CRLF)},
        {"22", B(22) + std::string(78, '_') + std::string(CRLF) + "_" + std::string(CRLF)},
    };
    for (const auto& c : cases) {
        ConfigValues config;
        config.leftMargin = c.margin;
        DataDir dir(config);
        storeDecember(dir);
        const std::string printed =
            replay(dir, summaryKeys("12-01-2026", "12-31-2026") + " N").printed;
        // The line end in front ties the match to the start of a line; without it, 21 blanks would
        // also be found inside a wider margin. The underscore carried over gets no margin of its
        // own.
        EXPECT_NE(printed.find(std::string(CRLF) + c.underscores), std::string::npos) << c.margin;
    }
}

}  // namespace
}  // namespace kv::test
