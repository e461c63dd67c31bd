/*
 * Checks a count of inspection visits by writing history files line by line and running the report
 * over them with scripted keys. visit and callLine make the lines, storeHistories puts them into
 * the data directory, and activityKeys leads from the main menu to the result. The counts on the
 * screen are read at fixed places and compared with texts built from a Counts. The other tests
 * follow the result onto paper, through a refused date and through a printer fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report_fixture.h"
#include "report_screens.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"

// The inspection activity report: the visits of a period counted from the history files, on the
// screen and on paper.
namespace kv::test {
namespace {

// An inspection line: the 19-digit data string (permit, mmddyy, the two purposes, no
// violations, no corrections, no notice, action 1, inspector 01) and the notes.
std::string visit(std::string_view permit, std::string_view mmddyy, char first, char second) {
    // For permit 01001, 121526 and the purposes 1 and 2 the data string is 0100112152612000101: 5
    // + 6 + 2 + 6 = 19 digits. The report tells visits from other lines by this length, so the
    // parts passed in must keep their widths.
    return "\"" + std::string(permit) + std::string(mmddyy) + first + second +
           "000101\",\"No comment.\"\r\n";
}

std::string callLine(std::string_view permit, std::string_view mmddyy) {
    // The star after the eleven digits makes a key of 12 characters, so the line is not a visit
    // although its permit and date would fit.
    return "\"" + std::string(permit) + std::string(mmddyy) + "*\",\"Inspection call. \"\r\n";
}

// One history file. The permit gives its name and the contents are written unchanged, so a test
// can leave out a line end or write an empty file.
struct History {
    int permit;
    std::string contents;
};

// Permits 1000 to 1005 issued; the history files given.
void storeHistories(const DataDir& dir, const std::vector<History>& histories,
                    const ConfigValues& = {}) {
    // Sets the highest number to 1005 without storing any permit record; the visits are counted
    // from the history files alone. Permits of the range that are not in the list have no file,
    // which the report has to pass over.
    storeIssued(dir, 1005, {});
    std::filesystem::create_directories(dir.path() / "inspect.fil");
    for (const History& h : histories) {
        // The 0 in front makes the five-digit name, 1003 becoming 01003, so the permit has to be a
        // number of four digits.
        dir.write("inspect.fil/0" + std::to_string(h.permit), h.contents);
    }
}

std::string activityKeys(std::string_view from, std::string_view through) {
    // The last two <Enter> keys accept the permit range as offered, so all permits from 1000 to
    // 1005 are read.
    return "RIY" + std::string(from) + "<Enter>" + std::string(through) + "<Enter><Enter><Enter>";
}

// The five kinds need not add up to the visits: one visit can name two different kinds, the same
// kind twice or none.
struct Counts {
    int visits, site, foundation, framing, final, other;
};

// The result screen's counts, each with a blank before and after it.
std::vector<std::string> shownCounts(const ScreenSnapshot& s) {
    // Row, column and width of each count. The widths have to equal those in expectedCounts,
    // because the texts are compared whole, with their trailing blanks.
    return {s.bytes(10, 20, 44), s.bytes(11, 30, 20), s.bytes(12, 30, 26),
            s.bytes(13, 30, 23), s.bytes(14, 30, 21), s.bytes(15, 30, 21)};
}

std::vector<std::string> expectedCounts(const Counts& c) {
    const auto pad = [](std::string text, std::size_t width) {
        // Fills a short text with blanks, but would also cut one longer than the width.
        text.resize(width, ' ');
        return text;
    };
    return {pad(N(c.visits) + "INSPECTION VISITS WERE MADE, INCLUDING:", 44),
            pad(N(c.site) + "SITE INSPECTIONS", 20),
            pad(N(c.foundation) + "FOUNDATION INSPECTIONS", 26),
            pad(N(c.framing) + "FRAMING INSPECTIONS", 23),
            pad(N(c.final) + "FINAL INSPECTIONS", 21),
            pad(N(c.other) + "OTHER INSPECTIONS", 21)};
}

TEST(InspectionActivity, CountsEachVisitOnceAndEachKindItNames) {
    const struct {
        const char* name;
        // A purpose named twice in one visit counts once: 5 and 5 give one visit and one other
        // inspection. A 7 adds to no kind, though its visit still counts. Lines whose key has 18
        // or 20 digits are passed over, but a last line cut off after its full 19 digits is
        // counted.
        std::vector<History> histories;
        // The two-digit years of the history are placed in a century before they are compared with
        // these dates: 39 is read as 2039 and 40 as 1940. A period may run over the turn of the
        // year, and slashes or dots are taken as well as dashes.
        const char* from;
        const char* through;
        Counts counts;
    } cases[] = {
        {"site and foundation",
         {{1001, visit("01001", "121526", '1', '2')}},
         "12-01-2026",
         "12-31-2026",
         {1, 1, 1, 0, 0, 0}},
        {"other twice",
         {{1001, visit("01001", "121526", '5', '5')}},
         "12-01-2026",
         "12-31-2026",
         {1, 0, 0, 0, 0, 1}},
        {"framing alone",
         {{1001, visit("01001", "121526", '3', '0')}},
         "12-01-2026",
         "12-31-2026",
         {1, 0, 0, 1, 0, 0}},
        {"final, a purpose 7 of no kind",
         {{1001, visit("01001", "121526", '4', '7') + visit("01001", "121626", '7', '0')}},
         "12-01-2026",
         "12-31-2026",
         {2, 0, 0, 0, 1, 0}},
        {"call lines and keys of another length",
         {{1001, callLine("01001", "121526") + "\"010011215261200010\",\"short\"\r\n" +
                     "\"01001121526120001011\",\"long\"\r\n"}},
         "12-01-2026",
         "12-31-2026",
         {0, 0, 0, 0, 0, 0}},
        {"outside the period",
         {{1001, visit("01001", "113026", '1', '0') + visit("01001", "010127", '1', '0')}},
         "12-01-2026",
         "12-31-2026",
         {0, 0, 0, 0, 0, 0}},
        {"year 39 is 2039",
         {{1001, visit("01001", "061539", '1', '0')}},
         "01-01-2039",
         "12-31-2039",
         {1, 1, 0, 0, 0, 0}},
        {"year 40 is 1940",
         {{1001, visit("01001", "061540", '1', '0')}},
         "01-01-1940",
         "12-31-1940",
         {1, 1, 0, 0, 0, 0}},
        {"year 40 is not 2040",
         {{1001, visit("01001", "061540", '1', '0')}},
         "01-01-2040",
         "12-31-2040",
         {0, 0, 0, 0, 0, 0}},
        {"December into January",
         {{1003, visit("01003", "121526", '1', '0') + visit("01003", "011027", '2', '0') +
                     visit("01003", "020127", '3', '0')}},
         "12-01-2026",
         "01-31-2027",
         {2, 1, 1, 0, 0, 0}},
        {"separators rewritten",
         {{1001, visit("01001", "121526", '4', '0')}},
         "12/01/2026",
         "12.31.2026",
         {1, 0, 0, 0, 1, 0}},
        {"every permit of the range, an empty file, none at all",
         {{1005, visit("01005", "121526", '1', '0')},
          {1004, ""},
          {1000, visit("01000", "121526", '2', '0')}},
         "12-01-2026",
         "12-31-2026",
         {2, 1, 1, 0, 0, 0}},
        {"a file cut in its last line, then the next permit",
         {{1002, visit("01002", "121526", '1', '0') + "\"0100212162640000101\""},
          {1001, visit("01001", "121726", '5', '0')}},
         "12-01-2026",
         "12-31-2026",
         {3, 1, 0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        DataDir dir;
        storeHistories(dir, c.histories);
        const ReplayRun run = replay(dir, activityKeys(c.from, c.through) + "<snap>");
        EXPECT_EQ(shownCounts(run.screen(1)), expectedCounts(c.counts)) << c.name;
    }
}

// Four visits with six purposes, which give one each of site, foundation, framing and other, and
// two final. The visits of 12-01 and 12-31 show that both ends of the period belong to it, and the
// call line between them adds nothing.
const std::vector<History> kDecember = {
    {1003, visit("01003", "120126", '1', '2') + callLine("01003", "120226") +
               visit("01003", "120926", '3', '0')},
    {1001, visit("01001", "121026", '4', '5') + visit("01001", "123126", '4', '0')},
};

// The result of December in its title box, the counts in the numeric print form, the keys on
// row 25 in bright white on black.
const ExpectedScreen kDecemberResult{
    .text = R"(




                           INSPECTION ACTIVITY REPORT
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║     DURING THE PERIOD FROM 12-01-2026 TO 12-31-2026      ║
          ║                                                          ║
          ║         4 INSPECTION VISITS WERE MADE, INCLUDING:        ║
          ║                   1 SITE INSPECTIONS                     ║
          ║                   1 FOUNDATION INSPECTIONS               ║
          ║                   1 FRAMING INSPECTIONS                  ║
          ║                   2 FINAL INSPECTIONS                    ║
          ║                   1 OTHER INSPECTIONS                    ║
          ║                                                          ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝






                          P - PRINT      M - MAIN MENU
)",
    .roles = R"(
























                        KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {25, 57},
};

TEST(InspectionActivity, ResultScreenPrintsAsOftenAsAskedAndMLeavesForTheMainMenu) {
    DataDir dir(markedPrinter());
    storeHistories(dir, kDecember);
    const ReplayRun run =
        replay(dir, activityKeys("12-01-2026", "12-31-2026") + "<snap>XPp<snap>m<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kDecemberResult));

    const std::string blank(CRLF);
    // The paper has the period without the words around it on the screen, and the kinds in small
    // letters. The form feed at the end completes the page, which is why two printings are simply
    // the page twice.
    const std::string page =
        blank + blank + blank + blank + blank + kOn + blank +
        L(B(27) + "INSPECTION ACTIVITY REPORT" + kOff) + L(B(28) + "12-01-2026 TO 12-31-2026") +
        blank + blank + L(B(18) + N(4) + "Inspection visits were made, including:") +
        L(B(30) + N(1) + "site inspections") + L(B(30) + N(1) + "foundation inspections") +
        L(B(30) + N(1) + "framing inspections") + L(B(30) + N(2) + "final inspections") +
        L(B(30) + N(1) + "other inspections") + "\f";
    EXPECT_TRUE(samePrintout(run.printed, page + page));
    EXPECT_TRUE(showsScreen(run.screen(2), kDecemberResult));
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
}

TEST(InspectionActivity, RefusesADateThatIsNotTenCharactersLong) {
    DataDir dir;
    storeHistories(dir, kDecember);
    const ReplayRun run = replay(
        dir, "RIY12/1/2026<Enter>12-31-2026<Enter><snap>12-01-2026<Enter>12-31-2026<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), dateRangeScreen()));  // the dialog drawn again
    EXPECT_TRUE(showsScreen(run.screen(2), permitRangeScreen()));
}

TEST(InspectionActivity, APrinterFaultIsRetriedWithAKey) {
    DataDir dir;
    storeHistories(dir, kDecember);
    ReplayOptions options;
    options.faultCode = 25;
    options.faultCount = 1;
    const ReplayRun run =
        replay(dir, activityKeys("12-01-2026", "12-31-2026") + "P<snap> <snap>", options);
    // In the blue on white of the result screen.
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('M')));
    EXPECT_TRUE(run.logged("printer-fault 25"));
    // The page comes out once after the retry, not a second time. No "<2>" follows here, as this
    // directory is made without markedPrinter, so the count is 1.
    EXPECT_EQ(pages(run.printed).size(), 1u);
    EXPECT_TRUE(showsScreen(run.screen(2), kDecemberResult));
}

}  // namespace
}  // namespace kv::test
