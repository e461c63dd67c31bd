/*
 * Plays scripted keystrokes into the program over a prepared data directory and compares the
 * screens and the printed bytes with expected texts. The tests first store permits, then build one
 * key string in which reportKeys supplies the way in and the rest answers the search and its
 * questions. Each <snap> in the keys takes a screen, which the test reads back by its number,
 * starting at 1. Expected printouts are put together in printing order: one first heading, a block
 * per permit, a later heading at each page break, and the page of conditions last.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../search/search_fixtures.h"
#include "../search/search_screens.h"
#include "report_fixture.h"
#include "report_screens.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/sample_permit.h"

// The custom report reached by main menu R and report menu R: the permits of a full search, six
// to a page, and the page of the search's conditions, byte for byte.
namespace kv::test {
namespace {

// One rule serves both ends. A permit's block opens with it but does not close with it; the
// closing rule comes from whatever follows, be it another block, laterHeading or conditionsPage.
// Adding a rule at the end of a block would therefore print it twice.
const std::string kUnderscores = L(std::string(79, '_'));
const std::string kTitle = "BUILDING PERMIT ACTIVITY REPORT SUMMARY";

// Main menu R, report menu R, Y to go on; then the full search from its number range.
std::string reportKeys(std::string_view search) {
    return "RRY" + std::string(search);
}
// All permits, the dates given, all permits of the range past the warning.
std::string datedSearch(std::string_view from, std::string_view through) {
    // For 12-01-2026 and 12-31-2026 this gives "AS12-01-2026<Enter>12-31-2026<Enter>AC". Each date
    // needs its own <Enter>, and the closing "AC" is shared with the search over all dates.
    return "AS" + std::string(from) + "<Enter>" + std::string(through) + "<Enter>AC";
}
// The same path as datedSearch, with the second A standing where "S" and the two dates would be.
constexpr std::string_view kAllPermitsAllDates = "AAAC";

// The block of a permit that holds the sample's fields (margin 10; the owner's column 56).
std::string sampleBlock(std::string_view number) {
    // Only the number varies, so the block fits permits that keep the sample's type, use group,
    // owner and address. The number is passed as printed, with five digits ("01012"). The three
    // left-hand texts are 31, 30 and 28 characters long, and the counts 14, 15 and 17 bring each
    // of them to 45; with the margin of 10 the owner's text then begins in column 56.
    return kUnderscores + std::string(CRLF) +
           L(std::string(number) +
             " - Permit to construct a one/two family dwelling (2 story, 1800 sq.ft.)") +
           std::string(CRLF) + L("LOCATION" + B(33) + "OWNER") +
           L("    Property No.  12-34-567-890" + B(14) + "JOHN SMITH" + B(10)) +
           L("    Legal Desc.  LOT 5 BLOCK 2" + B(15) + "415 ELM STREET") +
           L("    Address   415 ELM STREET" + B(17) + "SPRINGFIELD IL 62701" + B(5));
}

std::string firstHeading(const std::string& dateLine) {
    // kOpening belongs to the start of the printout alone; the later pages begin with a form feed
    // instead. The date line is passed without its line end but with its leading blanks, because
    // its column depends on the length of its text.
    return kOpening + "\n\n\n\n" + kOn + B(29) + kTitle + std::string(CRLF) + dateLine +
           std::string(CRLF) + kUnderscores + kOff;
}

std::string laterHeading(const std::string& dateLine) {
    // The rule comes before the form feed, so it is the last line of the page being left. When a
    // printout is split with pages(), that rule belongs to the earlier page and the new page
    // starts with the line end after the feed.
    return kUnderscores + "\f" + std::string(CRLF) + "\n\n\n\n" + kOn + B(29) + kTitle +
           std::string(CRLF) + dateLine + std::string(CRLF) + kUnderscores + kOff;
}

std::string conditionsPage(const std::string& dateRange, const std::string& values) {
    // The date range is passed bare and gets its line here, while the values come as finished
    // lines, since there may be several. The number range is fixed text, so this helper fits only
    // the permits of storeThirteen. The "<2>" stands after the last form feed and so counts as a
    // page of its own in pages().
    return kUnderscores + "\f" + std::string(CRLF) + "\n\n\n\n" +
           L("SEARCH CONDITIONS USED TO PREPARE THIS REPORT") + kUnderscores + std::string(CRLF) +
           L("Permit number range searched -  1000 to  1012") + L(dateRange) + values + "\f<2>";
}

// Thirteen sample permits, 1000 to 1012, issued in December.
void storeThirteen(const DataDir& dir) {
    std::vector<PermitRecord> permits;
    // Both ends are included, which makes 13 permits: two full pages of six and a third page with
    // a single one.
    for (std::int32_t n = 1000; n <= 1012; ++n) permits.push_back(permit(n, "101101", "85000"));
    storeIssued(dir, 1012, permits);
}

TEST(CustomReport, IntroductionAsksBeforeTheSearch) {
    DataDir dir;
    // No permits are needed, because the search is not reached. X is refused and the introduction
    // stays, while a small n is taken as No.
    const ReplayRun run = replay(dir, "RR<snap>X<snap>n<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), customIntroduction()));
    EXPECT_TRUE(showsScreen(run.screen(2), customIntroduction()));  // the prompt written again
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
}

TEST(CustomReport, YGoesToTheNumberRangeOfTheFullSearch) {
    DataDir dir;
    storeThirteen(dir);
    const ReplayRun run = replay(dir, reportKeys("<snap>"));
    EXPECT_TRUE(showsScreen(run.screen(1), numberRangeScreen()));
}

TEST(CustomReport, QuittingTheSearchAtAnyOfItsMenusGoesToTheMainMenu) {
    DataDir dir;
    storeThirteen(dir);
    const std::string emptyParameters = "AAS" + parameterKeys({}) + "SA";
    // The strings stop at successive menus: Q at the number range, AQ at the dates, AAQ at the
    // choice of permits. At the warning it is A, in either case, that leaves and C that goes on.
    // The last entry opens the parameters, gives none and then leaves with A as well.
    for (const std::string& quit : {std::string("Q"), std::string("AQ"), std::string("AAQ"),
                                    std::string("AAAA"), std::string("AAAa"), emptyParameters}) {
        SCOPED_TRACE(quit);
        const ReplayRun run = replay(dir, reportKeys(quit) + "<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
        // Not even the opening bytes of the first heading may reach the printer when the search is
        // left.
        EXPECT_EQ(run.printed, "");
    }
}

TEST(CustomReport, CountAnsweredNPrintsNothing) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    const ReplayRun run = replay(dir, reportKeys(kAllPermitsAllDates) + "<snap>X<snap>N<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), permitsFoundQuestion(13)));
    EXPECT_TRUE(showsScreen(run.screen(2), permitsFoundQuestion(13)));  // other keys are ignored
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
    // A finished search alone sends nothing; the printer is first written to after Y. The empty
    // string also rules out the "<2>" that ends a complete printout.
    EXPECT_EQ(run.printed, "");
}

TEST(CustomReport, ThirteenPermitsPrintOnPagesOfSixSixAndOne) {
    const std::string none;
    const struct {
        const char* name;
        std::string search;
        // The blanks follow from centring about column 10 + 39 = 49. Two full dates give 49 - 23 /
        // 2 = 37.5, rounded to column 38, hence 37 blanks; without dates it is 49 - 3 / 2 = 47.5,
        // rounded to 48, hence 47 blanks.
        std::string firstDates;
        // The page number makes the line longer and moves it left: 49 - (20 + 14) / 2 = 32 gives
        // 31 blanks with dates, and 49 - 14 / 2 = 42 gives 41 without them. The " to " stays even
        // when both dates are empty.
        std::string pageTwo;
        std::string pageThree;
        std::string dateRange;
    } cases[] = {
        {"dates given", datedSearch("12-01-2026", "12-31-2026"), B(37) + "12-01-2026 to 12-31-2026",
         B(31) + "12-01-2026 to 12-31-2026  -  page 2 ",
         B(31) + "12-01-2026 to 12-31-2026  -  page 3 ",
         "Date range searched - 12-01-2026 to 12-31-2026"},
        {"all dates", std::string(kAllPermitsAllDates), B(47), B(41) + " to   -  page 2 ",
         B(41) + " to   -  page 3 ", "Date range searched - All dates within number range."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataDir dir(markedPrinter());
        storeThirteen(dir);
        const ReplayRun run = replay(dir, reportKeys(c.search) + "<snap>Y<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), permitsFoundQuestion(13)));
        // The permits come out from the highest number down, so the page breaks fall after 1007
        // and after 1001, and 1000 is left alone on page three.
        std::string expected = firstHeading(c.firstDates);
        for (const char* n : {"01012", "01011", "01010", "01009", "01008", "01007"})
            expected += sampleBlock(n);
        expected += laterHeading(c.pageTwo);
        for (const char* n : {"01006", "01005", "01004", "01003", "01002", "01001"})
            expected += sampleBlock(n);
        expected += laterHeading(c.pageThree) + sampleBlock("01000");
        expected += conditionsPage(
            c.dateRange, L("All permits within both ranges are included in this report."));
        EXPECT_TRUE(samePrintout(run.printed, expected));
        // Three pages of permits, the conditions, then printer line 2 after the last form feed.
        EXPECT_EQ(pages(run.printed).size(), 5u);
        EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
    }
}

TEST(CustomReport, AllDatesAfterTheSummaryOfAPeriodInTheSameVisitCarryNoDates) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    // Both reports run in one replay, so whatever the program remembers of the summary's period is
    // still there for the second. The custom report is entered with "RY" rather than reportKeys,
    // because after the summary the keys go on from the report menu and not from the main menu.
    const ReplayRun run = replay(dir, summaryKeys("12-01-2026", "12-31-2026") + " N" + "RY" +
                                          std::string(kAllPermitsAllDates) + "Y");
    const std::string summary = pages(run.printed).at(0);
    // Without this check the search for a missing date at the end would prove nothing, as the
    // summary might not have carried the dates at all.
    ASSERT_NE(summary.find("12-01-2026 to 12-31-2026"), std::string::npos);
    // A page from pages() includes its closing form feed, so cutting off its length leaves exactly
    // the second report.
    const std::string custom = run.printed.substr(summary.size());
    EXPECT_TRUE(custom.starts_with(firstHeading(B(47)) + sampleBlock("01012")));
    EXPECT_NE(custom.find(L("Date range searched - All dates within number range.")),
              std::string::npos);
    EXPECT_EQ(custom.find("12-01-2026"), std::string::npos);
}

TEST(CustomReport, ZeroResultsPrintTheHeadingAndTheConditions) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    const ReplayRun run =
        replay(dir, reportKeys("AAS" + parameterKeys({{8, "ZZZ"}}) + "S") + "<snap>Y");
    EXPECT_TRUE(showsScreen(run.screen(1), permitsFoundQuestion(0)));
    EXPECT_TRUE(samePrintout(
        run.printed,
        firstHeading(B(47)) + conditionsPage("Date range searched - All dates within number range.",
                                             L("Owners last name = ZZZ"))));
}

TEST(CustomReport, ConditionsPageListsTheValuesGivenInTheirOrder) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    // The values are listed here as 15, 5, 8, 1, 18, but the page shows them by rising number: 1,
    // 5, 8, 15, 18. They are printed as typed, in small letters.
    const std::string values =
        parameterKeys({{15, "r3"}, {5, "1"}, {8, "smi"}, {1, "12-34"}, {18, "101"}});
    const ReplayRun run = replay(dir, reportKeys("AAS" + values + "S") + "Y");
    const std::vector<std::string> printed = pages(run.printed);
    // Five pages mean three of permits, the conditions and the "<2>". Three pages of six need more
    // than twelve hits, so all thirteen permits matched although "smi" and "r3" were typed in
    // small letters.
    ASSERT_EQ(printed.size(), 5u);
    EXPECT_EQ(
        printed[3],
        std::string(CRLF) + "\n\n\n\n" + L("SEARCH CONDITIONS USED TO PREPARE THIS REPORT") +
            kUnderscores + std::string(CRLF) + L("Permit number range searched -  1000 to  1012") +
            L("Date range searched - All dates within number range.") +
            L("Property number = 12-34") + L("Type of improvement = 1") +
            L("Owners last name = smi") + L("Use group = r3") + L("Census code = 101") + "\f");
    EXPECT_EQ(printed[4], "<2>");
}

// One report over permits chosen for their wordings, printed from the highest number down.
TEST(CustomReport, DescribesEachPermitByItsTypeAndUseGroup) {
    DataDir dir(markedPrinter());
    // The entries must stay in falling order of number, because the printed sentences are compared
    // with them by position.
    const struct {
        std::int32_t number;
        const char* type;
        const char* useGroup;
        const char* sentence;
    } cases[] = {
        {1006, "11", "S1", "01006 - Permit to  a storage facility"},
        {1005, "2", "B", "01005 - Permit to construct add'n to a business/service bldg."},
        {1004, "8", "R4", "01004 - Permit to install a premanufactured dwelling"},
        {1003, "6", "R2", "01003 - Permit to install a mobile home"},
        {1002, "1", "AG", "01002 - Permit to construct an agricultural building"},
        {1001, "1", "R3", "01001 - Permit to construct a one/two family dwelling"},
        // After a permit of type 1 a blank type still gives no verb.
        {1000, "", "R3", "01000 - Permit to  a one/two family dwelling"},
    };
    std::vector<PermitRecord> permits;
    for (const auto& c : cases) {
        PermitRecord record = permit(c.number, "101101", "85000");
        record.improvementType.set(c.type);
        record.useGroup.set(c.useGroup);
        permits.push_back(record);
    }
    storeIssued(dir, 1006, permits);
    const ReplayRun run = replay(dir, reportKeys(kAllPermitsAllDates) + "Y");
    std::vector<std::string> sentences;
    for (const std::string& line : lines(run.printed)) {
        if (line.find(" - Permit to ") != std::string::npos) sentences.push_back(line);
    }
    // This has to stop the test when the numbers differ, since the loop below uses the index of a
    // sentence to read cases.
    ASSERT_EQ(sentences.size(), std::size(cases));
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        EXPECT_EQ(sentences[i], L(std::string(cases[i].sentence) + " (2 story, 1800 sq.ft.)"));
    }
}

TEST(CustomReport, ASlotTheSearchBlankedIsDescribedWithEmptyFields) {
    DataDir dir(markedPrinter());
    // Slot 1 (permit 1000) was never written: the search blanks it and lists it.
    storeIssued(dir, 1001, {permit(1001, "101101", "85000")});
    const ReplayRun run = replay(dir, reportKeys(kAllPermitsAllDates) + "<snap>Y<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), permitsFoundQuestion(2)));
    // The fixed words stay and only the values are blank. Five blanks for the number and the one
    // before the dash make the six at the start of the sentence.
    const std::string blankBlock =
        kUnderscores + std::string(CRLF) + L("      - Permit to   ( story,  sq.ft.)") +
        std::string(CRLF) + L("LOCATION" + B(33) + "OWNER") + L("    Property No.  " + B(43)) +
        L("    Legal Desc.  " + B(28)) + L("    Address    " + B(44));
    // Written out here because conditionsPage names the range 1000 to 1012, while this one ends at
    // 1001.
    const std::string conditions =
        kUnderscores + "\f" + std::string(CRLF) + "\n\n\n\n" +
        L("SEARCH CONDITIONS USED TO PREPARE THIS REPORT") + kUnderscores + std::string(CRLF) +
        L("Permit number range searched -  1000 to  1001") +
        L("Date range searched - All dates within number range.") +
        L("All permits within both ranges are included in this report.") + "\f<2>";
    EXPECT_TRUE(samePrintout(run.printed,
                             firstHeading(B(47)) + sampleBlock("01001") + blankBlock + conditions));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST(CustomReport, AnEarlierFullSearchToThePrinterPrintsTheHitsToo) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    // The first search is sent to the printer with P and left with M for the main menu. The
    // report's own search then prints its hits as well, so the completion line is expected twice,
    // and the report's heading only after both.
    const ReplayRun run = replay(dir, "SFPAAAC<snap>M" + reportKeys(kAllPermitsAllDates) + "Y");
    const std::string completed = "SEARCH COMPLETED - ITEMS RECOVERED ( 13 )";
    const std::size_t first = run.printed.find(completed);
    ASSERT_NE(first, std::string::npos);
    // Starting one character further on keeps the first match from being found again.
    const std::size_t second = run.printed.find(completed, first + 1);
    ASSERT_NE(second, std::string::npos);
    const std::size_t report = run.printed.find(firstHeading(B(47)));
    // A missing heading gives npos, the largest value, which would pass this comparison; the check
    // after it is what catches that.
    EXPECT_GT(report, second);
    EXPECT_NE(report, std::string::npos);
}

TEST(CustomReport, APrinterFaultIsRetriedWithAKey) {
    DataDir dir(markedPrinter());
    storeThirteen(dir);
    ReplayOptions options;
    options.faultCode = 25;
    // One fault only, so the single blank typed after the first snapshot is enough to go on. The
    // whole report must then be there, starting with its first heading, with nothing lost or
    // printed twice at the front.
    options.faultCount = 1;
    const ReplayRun run = replay(dir, reportKeys(kAllPermitsAllDates) + "Y<snap> <snap>", options);
    // In the red on white of the question before it.
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('P')));
    EXPECT_TRUE(run.logged("printer-fault 25"));
    EXPECT_EQ(pages(run.printed).size(), 5u);
    EXPECT_TRUE(run.printed.starts_with(firstHeading(B(47)) + sampleBlock("01012")));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

}  // namespace
}  // namespace kv::test
