#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/menu_screens.h"

// The permit-number listing offered after both reports: ten numbers a row, every census line in
// the form's order, then mobile homes and unclassified permits, and a new page after line 56.
namespace kv::test {
namespace {

// A row of the listing with the numbers given: the first number's digits from column 10, the
// second's from 17 and every next one 8 columns on; each number keeps its blank after it, and
// a row cut short also ends with the two blanks that move the print position to the next place.
std::string row(int from, int count) {
    std::string text = B(9) + std::to_string(from);
    for (int i = 1; i < count; ++i) text += B(i == 1 ? 3 : 4) + std::to_string(from - i);
    return text + (count == 10 ? B(1) : B(3)) + std::string(CRLF);
}

std::string header(int line) {
    return L("Line number " + std::to_string(line) + " ");
}

TEST(PermitNumberListing, RowsOfTenUnderEachLineAndANewPageAfterLine56) {
    DataDir dir(markedPrinter());
    std::vector<PermitRecord> permits;
    for (int n = 1001; n <= 1025; ++n) permits.push_back(permit(n, "101101", "85000"));
    for (int n = 1026; n <= 1035; ++n) permits.push_back(permit(n, "102101", "85000"));
    storeIssued(dir, 1035, permits);
    const ReplayRun run = replay(dir, summaryKeys("12-01-2026", "12-31-2026") + " <snap>Y<snap>");

    EXPECT_TRUE(showsScreen(run.screen(1), printNumbersQuestion()));

    const std::string blank(CRLF);
    std::string expected = kOpening + "\n\n\n\n" + kOn + B(24) +
                           "PERMIT NUMBERS INCLUDED IN REPORT, BY LINE NUMBER" + blank + B(10) +
                           std::string(79, '_') + kOff + blank;
    // 25 permits: rows of 10, 10 and 5 in scan order, then an empty line; 10 permits: one row,
    // then an empty line.
    expected += header(101) + row(1025, 10) + row(1015, 10) + row(1005, 5) + blank;
    expected += header(102) + row(1035, 10) + blank;
    // The title counts as 7 printed lines; these make 15. Every later line adds its header and
    // an empty line, and the header of line 645 is the 56th printed line of the page: the paper
    // moves on after the empty line that follows it.
    for (int line : {103, 104, 105, 213, 214, 318, 319, 320, 321, 322, 323,
                     324, 325, 326, 327, 328, 329, 434, 437, 438, 645}) {
        expected += header(line) + blank;
    }
    expected += "\f\n\n\n\n";
    for (int line : {646, 647, 648, 649}) expected += header(line) + blank;
    expected += L("Mobile homes") + blank;
    expected += L("Unclassified permits - check census code for errors") + blank;
    expected += "\f<2>";

    const std::size_t start = run.printed.rfind(kOpening);
    ASSERT_NE(start, std::string::npos);
    EXPECT_TRUE(samePrintout(run.printed.substr(start), expected));
    EXPECT_TRUE(showsScreen(run.screen(2), reportMenuScreen()));
}

TEST(PermitNumberListing, NotPrintedWhenDeclined) {
    DataDir dir(markedPrinter());
    storeIssued(dir, 1001, {permit(1001, "101101", "85000")});
    const ReplayRun run = replay(dir, summaryKeys("12-01-2026", "12-31-2026") + " N");
    EXPECT_EQ(run.printed.find("PERMIT NUMBERS INCLUDED"), std::string::npos);
    EXPECT_EQ(run.printed.rfind(kOpening), 0u);  // the summary's, and no other
}

}  // namespace
}  // namespace kv::test
