// The permits about to lapse, report menu E, driven through its keys on the test machine: the
// screen, the printout and LAPSING.CSV, against permits and history files made by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/permit_numbers.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "report_fixture.h"
#include "support/expected_screen.h"
#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

// The sample permit under another number, owner, site address, issue date and status.
PermitRecord issued(std::int32_t number, std::string_view first, std::string_view last,
                    std::string_view streetNumber, std::string_view streetName,
                    std::string_view dateIssued, std::string_view status = "1") {
    PermitRecord r = samplePermit();
    r.permitNumber.set(fiveDigits(number));
    r.owner.firstName.set(first);
    r.owner.lastName.set(last);
    r.streetNumber.set(streetNumber);
    r.streetName.set(streetName);
    r.dateIssued.set(dateIssued);
    r.permitStatus.set(status);
    return r;
}

// An inspection line: permit, mmddyy, the purposes, no violations, no corrections, no notice,
// the action, inspector 02.
std::string inspection(std::string_view permit, std::string_view mmddyy, char first, char second,
                       char action = '1') {
    return quoted(
        std::string(permit) + std::string(mmddyy) + first + second + "000" + action + "02",
        "No comment.");
}

// A call, a scheduled call or a note: a text line.
std::string textLine(std::string_view permit, std::string_view mmddyy, std::string_view text) {
    return quoted(std::string(permit) + std::string(mmddyy) + "*", text);
}

// Today is 12-22-2026. 06-24-2026 is 181 days before it, 06-25-2026 180 and 06-26-2026 179.
void storeLapsingSet(const DataDir& dir) {
    storeIssued(
        dir, 1009,
        {issued(1001, "ANN", "ADAMS", "12", "MAIN ST", "01-05-2026"),
         issued(1002, "BEN", "BROWN", "120", "OAK AVE", "01-05-2026"),
         issued(1003, "CY", "COLE", "7", "ELM ST", "01-05-2026"),
         issued(1004, "DEE", "DUNN", "40", "PINE RD", "11-17-2025"),       // 400 days, no history
         issued(1005, "EVE", "EVANS", "9", "LAKE DR", "01-02-2025", "2"),  // finaled
         issued(1006, "FAY", "FORD", "300", "MAPLE AVE", "02-01-2026"),
         issued(1007, "REN\x82", "GRAY", "5", "RIVER RD", "02-10-1998"),  // an é of code page 437
         issued(1008, "HAL", "HUNT", "18", "CEDAR LN", "03-01-2026"),
         issued(1009, "IDA", "IVES", "2", "BIRCH CT", "12-12-2026")});  // 10 days, no history
    makeHistoryFolder(dir);
    dir.write(historyName("01001"), textLine("01001", "062026", "Inspection call. FOOTINGS") +
                                        inspection("01001", "062426", '2', '0'));
    dir.write(historyName("01002"), inspection("01002", "062526", '3', '0'));
    dir.write(historyName("01003"), inspection("01003", "062626", '3', '0'));
    dir.write(historyName("01005"), inspection("01005", "080925", '4', '0', '2'));
    // 300 days since the inspection: the call, the scheduled call and the note after it are no
    // inspections.
    dir.write(historyName("01006"),
              inspection("01006", "022526", '1', '3') +
                  textLine("01006", "121226", "Inspection call. FRAMING") +
                  textLine("01006", "121526", "Inspection call. Post on 01-05-2027 FINAL") +
                  textLine("01006", "122026", "OWNER ASKED FOR MORE TIME"));
    // A year of 98 is 1998: 10509 days.
    dir.write(historyName("01007"), inspection("01007", "031598", '5', '0'));
    // The latest by its date, 200 days, though a line of an earlier date follows it.
    dir.write(historyName("01008"),
              inspection("01008", "060526", '3', '0') + inspection("01008", "041626", '2', '0'));
}

const ExpectedScreen kDaysQuestion{
    .text = R"(





                             PERMITS ABOUT TO LAPSE
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║   THIS REPORT LISTS THE OPEN PERMITS WITH NO INSPECTION  ║
          ║   FOR MORE THAN THE DAYS GIVEN (WITH NONE AT ALL, SINCE  ║
          ║   THEIR ISSUE), OLDEST FIRST. THE LIST IS SHOWN ON THE   ║
          ║   SCREEN, WRITTEN TO LAPSING.CSV AND MAY BE PRINTED.     ║
          ║                                                          ║
          ║        DAYS WITHOUT INSPECTION:  180                     ║
          ║                                  *****                   ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝







                              Q - QUIT THIS SECTION
)",
    .roles = numberedRows({{14, line({{20, std::string(24, 'P') + "."}, {46, "FFF."}})},
                           {15, line({{46, "PPPPP."}})},
                           {25, line({{30, std::string(23, 'K') + "."}})}}),
    .cursor = {14, 49},
};

// Oldest first: 1998, the issue of a permit without inspections, then 300, 200 and 181 days.
const ExpectedScreen kFivePermits{
    .text = R"(
PERMITS ABOUT TO LAPSE - NO INSPECTION FOR MORE THAN 180 DAYS
AS OF 12-22-2026                                                        PAGE 1
PERMIT  OWNER                           SITE ADDRESS
        ISSUED      LAST INSP.  KIND                      DAYS

01007B  RENé GRAY                       5 RIVER RD
        02-10-1998  03-15-1998  SEE NOTES                10509
01004B  DEE DUNN                        40 PINE RD
        11-17-2025  NONE                                   400
01006B  FAY FORD                        300 MAPLE AVE
        02-01-2026  02-25-2026  SITE INSP., ROUGH INSP.    300
01008B  HAL HUNT                        18 CEDAR LN
        03-01-2026  06-05-2026  ROUGH INSP                 200
01001B  ANN ADAMS                       12 MAIN ST
        01-05-2026  06-24-2026  FDN. INSP.                 181








END OF LIST - 5 PERMIT(S), WRITTEN TO LAPSING.CSV
                      P - PRINT                E - EXIT
)",
    .roles = numberedRows({{25, line({{20, std::string(40, 'K') + "."}})}}),
    .cursor = {25, 60},
};

// The printed lines of a permit: margin 10, then the columns of the screen.
std::string printedPermit(std::string_view first, std::string_view second) {
    return L(first) + L(second);
}

TEST(LapsingReport, ListsTheOpenPermitsPastTheDaysOnScreenOnPaperAndInTheCsv) {
    DataDir dir(markedPrinter());
    storeLapsingSet(dir);
    const ReplayRun run = replay(dir, "RE<snap><Enter><snap>P<snap>E<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kDaysQuestion));
    EXPECT_TRUE(showsScreen(run.screen(2), kFivePermits));
    EXPECT_TRUE(showsScreen(run.screen(3), kFivePermits)) << "the page again after printing";
    EXPECT_TRUE(showsScreen(run.screen(4), reportMenuScreen()));

    // The title centred about column 10 + 39 from column 18 (49 - 61 / 2, halves to even), the
    // date from column 41.
    const std::string expected =
        kOpening + "\n\n\n\n" + kOn + B(17) +
        "PERMITS ABOUT TO LAPSE - NO INSPECTION FOR MORE THAN 180 DAYS\r\n" + B(40) +
        "AS OF 12-22-2026\r\n" + L(std::string(79, '_')) + kOff + "\r\n" +
        L("PERMIT  OWNER                           SITE ADDRESS") +
        L("        ISSUED      LAST INSP.  KIND                      DAYS") + "\r\n" +
        printedPermit("01007B  REN\x82 GRAY                       5 RIVER RD",
                      "        02-10-1998  03-15-1998  SEE NOTES                10509") +
        printedPermit("01004B  DEE DUNN                        40 PINE RD",
                      "        11-17-2025  NONE                                   400") +
        printedPermit("01006B  FAY FORD                        300 MAPLE AVE",
                      "        02-01-2026  02-25-2026  SITE INSP., ROUGH INSP.    300") +
        printedPermit("01008B  HAL HUNT                        18 CEDAR LN",
                      "        03-01-2026  06-05-2026  ROUGH INSP                 200") +
        printedPermit("01001B  ANN ADAMS                       12 MAIN ST",
                      "        01-05-2026  06-24-2026  FDN. INSP.                 181") +
        "\r\n" + L("END OF LIST - 5 PERMIT(S)") + "\f<2>";
    EXPECT_TRUE(samePrintout(run.printed, expected));

    EXPECT_EQ(dir.read("LAPSING.CSV"),
              "PermitNum,OwnerName,OriginalAddress1,IssuedDate,LastInspectedDate,LastInspType,"
              "DaysSince\r\n"
              "01007B,REN\xC3\xA9 GRAY,5 RIVER RD,1998-02-10,1998-03-15,SEE NOTES,10509\r\n"
              "01004B,DEE DUNN,40 PINE RD,2025-11-17,,,400\r\n"
              "01006B,FAY FORD,300 MAPLE AVE,2026-02-01,2026-02-25,\"SITE INSP., ROUGH INSP.\","
              "300\r\n"
              "01008B,HAL HUNT,18 CEDAR LN,2026-03-01,2026-06-05,ROUGH INSP,200\r\n"
              "01001B,ANN ADAMS,12 MAIN ST,2026-01-05,2026-06-24,FDN. INSP.,181\r\n");
}

// Each open permit's file is opened once, from the highest permit down, those that are missing
// too; the finaled permit's is not.
TEST(LapsingReport, ReadsTheHistoryOfEachOpenPermitOnceInTheOrderOfTheScan) {
    DataDir dir(markedPrinter());
    storeLapsingSet(dir);
    PosixFileIo host;
    TestFileIo recorded(host);
    ReplayOptions options;
    options.fileIo = &recorded;
    replay(dir, "RE<Enter>", options);
    std::vector<std::string> opened;
    for (const FileOperation& operation : recorded.operations()) {
        if (operation.kind == FileOperation::Kind::Open &&
            operation.path.parent_path().filename() == "inspect.fil") {
            opened.push_back(operation.path.filename().string());
        }
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"01009", "01008", "01007", "01006", "01004",
                                                "01003", "01002", "01001"}));
}

// The permit numbers LAPSING.CSV lists, in its order.
std::vector<std::string> listedInCsv(const DataDir& dir) {
    std::vector<std::string> numbers;
    const std::vector<std::string> rows = lines(dir.read("LAPSING.CSV"));
    for (std::size_t i = 1; i < rows.size(); ++i) numbers.push_back(rows[i].substr(0, 6));
    return numbers;
}

TEST(LapsingReport, TheDaysAskedForSetTheLimitAndOnlyAWholeNumberIsTaken) {
    const struct {
        const char* keys;  // after main menu R and report menu E
        std::vector<std::string> listed;
        bool beeped;
    } cases[] = {
        {"179<Enter>", {"01007B", "01004B", "01006B", "01008B", "01001B", "01002B"}, false},
        {"181<Enter>", {"01007B", "01004B", "01006B", "01008B"}, false},
        {"0<Enter>",
         {"01007B", "01004B", "01006B", "01008B", "01001B", "01002B", "01003B", "01009B"},
         false},
        {"x<Enter><Enter>", {"01007B", "01004B", "01006B", "01008B", "01001B"}, true},
        {"-1<Enter>12 3<Enter>400<Enter>", {"01007B"}, true},
    };
    for (const auto& c : cases) {
        DataDir dir(markedPrinter());
        storeLapsingSet(dir);
        const ReplayRun run = replay(dir, std::string("RE") + c.keys);
        EXPECT_EQ(listedInCsv(dir), c.listed) << c.keys;
        EXPECT_EQ(run.logged("beep"), c.beeped) << c.keys;
    }
}

TEST(LapsingReport, QLeavesForTheReportMenuAndWritesNothing) {
    DataDir dir(markedPrinter());
    storeLapsingSet(dir);
    const ReplayRun run = replay(dir, "REq<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), reportMenuScreen()));
    EXPECT_FALSE(dir.exists("LAPSING.CSV"));
}

// Twenty-one permits of one issue day and no history: nine to a screen page, twenty to a
// printed one; after the last screen page T shows the first again.
TEST(LapsingReport, ALongListGoesOnOverPagesOnScreenAndOnPaper) {
    DataDir dir(markedPrinter());
    std::vector<PermitRecord> permits;
    for (std::int32_t n = 1001; n <= 1021; ++n) {
        permits.push_back(issued(n, "OWNER", std::to_string(n), "1", "MAIN ST", "01-01-2026"));
    }
    storeIssued(dir, 1021, permits);
    const ReplayRun run = replay(dir, "RE<Enter><snap>M<snap>M<snap>T<snap>P");

    // The second line of each: issued 355 days before today, no inspection.
    const std::string secondLine = "        01-01-2026  NONE                                   355";
    const ScreenSnapshot& first = run.screen(1);
    EXPECT_TRUE(shows(first, {{2, 73, "PAGE 1 "},
                              {6, 1, "01001B  OWNER 1001                      1 MAIN ST"},
                              {23, 1, secondLine}}));
    EXPECT_EQ(first.text[23], rowAt(35, "== MORE =="));
    EXPECT_EQ(first.text[24], rowAt(20, "   P - PRINT    M - MORE    E - EXIT"));
    const ScreenSnapshot& second = run.screen(2);
    EXPECT_TRUE(shows(second, {{2, 73, "PAGE 2 "}, {6, 1, "01010B"}, {22, 1, "01018B"}}));
    const ScreenSnapshot& last = run.screen(3);
    EXPECT_TRUE(shows(last, {{2, 73, "PAGE 3 "}, {10, 1, "01021B"}}));
    EXPECT_EQ(last.text[11], std::string(80, ' '));
    EXPECT_EQ(last.text[23], rowAt(1, "END OF LIST - 21 PERMIT(S), WRITTEN TO LAPSING.CSV"));
    EXPECT_EQ(last.text[24], rowAt(20, "   P - PRINT    T - TOP     E - EXIT"));
    EXPECT_EQ(run.screen(4).text, first.text);

    const std::vector<std::string> paper = pages(run.printed);
    ASSERT_EQ(paper.size(), 3u);
    // The four line feeds, the title and the date, the rule and the end of the heading, the
    // columns and their blank line, twenty permits, the form feed.
    EXPECT_EQ(lines(paper[0]).size(), 4u + 2 + 2 + 3 + 40 + 1);
    EXPECT_TRUE(samePrintout(
        paper[1], "\n\n\n\n" + L("PERMIT  OWNER                           SITE ADDRESS") +
                      L("        ISSUED      LAST INSP.  KIND                      DAYS") + "\r\n" +
                      L("01021B  OWNER 1021                      1 MAIN ST") + L(secondLine) +
                      "\r\n" + L("END OF LIST - 21 PERMIT(S)") + "\f"));
    EXPECT_EQ(paper[2], "<2>");
}

// A day that is not on the calendar counts for nothing: an inspection of a 13th month is
// passed over, and a permit issued on 30 February without an inspection is left out.
TEST(LapsingReport, ADateThatIsNoCalendarDayIsNotCountedFrom) {
    DataDir dir(markedPrinter());
    storeIssued(dir, 1002,
                {issued(1001, "ANN", "ADAMS", "12", "MAIN ST", "12-22-2024"),
                 issued(1002, "BEN", "BROWN", "120", "OAK AVE", "02-30-2025")});
    makeHistoryFolder(dir);
    dir.write(historyName("01001"), inspection("01001", "130125", '1', '0'));
    replay(dir, "RE<Enter>");
    EXPECT_EQ(dir.read("LAPSING.CSV"),
              "PermitNum,OwnerName,OriginalAddress1,IssuedDate,LastInspectedDate,LastInspType,"
              "DaysSince\r\n"
              "01001B,ANN ADAMS,12 MAIN ST,2024-12-22,,,730\r\n");
}

// No history folder at all: no permit had an inspection, and the days count from the issue.
TEST(LapsingReport, WithoutAHistoryFolderTheIssueDatesCount) {
    DataDir dir(markedPrinter());
    storeIssued(dir, 1002,
                {issued(1001, "ANN", "ADAMS", "12", "MAIN ST", "06-24-2026"),
                 issued(1002, "BEN", "BROWN", "120", "OAK AVE", "06-25-2026")});
    ASSERT_FALSE(std::filesystem::exists(dir.path() / "inspect.fil"));
    const ReplayRun run = replay(dir, "RE<Enter><snap>");
    EXPECT_TRUE(shows(run.screen(1), {{6, 1, "01001B  ANN ADAMS"},
                                      {7, 1, "        06-24-2026  NONE"},
                                      {24, 1, "END OF LIST - 1 PERMIT(S)"}}));
    EXPECT_EQ(dir.read("LAPSING.CSV"),
              "PermitNum,OwnerName,OriginalAddress1,IssuedDate,LastInspectedDate,LastInspType,"
              "DaysSince\r\n"
              "01001B,ANN ADAMS,12 MAIN ST,2026-06-24,,,181\r\n");
}

}  // namespace
}  // namespace kv::test
