// The report menu's export and census survey figures, driven through their keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"

namespace kv::test {
namespace {

// Everything not passed in comes from samplePermit, which is why the expected rows share one owner
// and address. The expected figures show how the census code is read: 105124 counts under item 105
// with 24 units, and 101101 under item 101 with one.
PermitRecord permit(const char* number, const char* date, const char* censusCode,
                    const char* value) {
    PermitRecord r = samplePermit();
    r.permitNumber.set(number);
    r.dateIssued.set(date);
    r.censusCode.set(censusCode);
    r.constructionValue.setRight(value);
    return r;
}

class DataOut : public ::testing::Test {
  protected:
    // The dates sit on the edges of December 2026: one permit on the day before it, one on its
    // first day, one inside and one on its last day. The last is public, so the export lists it
    // but the census figures leave it out. HINUM.SAV holds the highest number stored and has to
    // agree with the slots above.
    DataOut() {
        storeInSlot(dir, 1, permit("01000", "11-30-2026", "101101", "200000"));
        storeInSlot(dir, 2, permit("01001", "12-01-2026", "101101", "250000"));
        storeInSlot(dir, 3, permit("01002", "12-15-2026", "105124", "2500000"));
        storeInSlot(dir, 4, permit("01003", "12-31-2026", "101001", "300000"));  // public
        dir.write("HINUM.SAV", "1003\r\n");
    }
    DataDir dir;
};

TEST_F(DataOut, ExportWritesThePermitsOfThePeriodAndRange) {
    const ReplayRun run =
        replay(dir, "RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter><snap> <snap>");
    EXPECT_TRUE(shows(run.screen(1), {{11, 20, " 3 PERMITS WRITTEN TO PERMITS.CSV"}}));
    EXPECT_TRUE(showsScreen(run.screen(2), reportMenuScreen())) << "back at the report menu";
    const std::string csv = dir.read("PERMITS.CSV");
    EXPECT_TRUE(csv.starts_with("PermitNum,Description,IssuedDate,CompletedDate,StatusCurrent,"));
    // Permit numbers are written with a B at the end, so the search has to include it.
    EXPECT_EQ(csv.find("01000B"), std::string::npos) << "issued before the period";
    for (const char* number : {"01001B", "01002B", "01003B"}) {
        // The line end before the number and the comma after it make sure that it is the whole
        // first field of a row, not digits inside another field.
        EXPECT_NE(csv.find(std::string("\r\n") + number + ","), std::string::npos) << number;
    }
}

TEST_F(DataOut, CensusSurveyFiguresOfAMonth) {
    // The second <Enter> accepts the offered limit for high values, 1,000,000. P prints and stays
    // on the figures; R goes back to the report menu.
    const ReplayRun run = replay(dir, "RFM12-2026<Enter><Enter><snap>P<snap>R<snap>");
    const ScreenSnapshot& figures = run.screen(1);
    EXPECT_TRUE(
        shows(figures,
              {{1, 3, "NEW PRIVATELY OWNED HOUSING - DECEMBER 2026"},
               {4, 3, "101  Single-family houses                    1       1         $250,000"},
               {7, 3, "105  Five-or-more unit buildings             1      24       $2,500,000"},
               {8, 3, "109  Total                                   2      25       $2,750,000"},
               {12, 3, "PERMITS VALUED $1,000,000 OR MORE: 1 "},
               {13, 3, "01002B 415 ELM STREET           JOHN SMITH              24    $2,500,000"},
               {25, 25, " P - PRINT     R - REPORT MENU "}}));
    EXPECT_TRUE(shows(figures, {{22, 3,
                                 "WRITTEN TO CENSUS-2026-12.CSV AND CENSUSHV-2026-12.CSV IN THE "
                                 "DATA DIRECTORY"}}));
    // The file lists each item even when its counts are zero, and gives amounts as plain digits
    // without the dollar sign and commas of the screen. The total is 1 + 1 = 2 buildings, 1 + 24 =
    // 25 units and 250000 + 2500000 = 2750000.
    EXPECT_EQ(dir.read("CENSUS-2026-12.CSV"),
              "Period,Item,Description,Buildings,Units,Valuation\r\n"
              "2026-12,101,Single-family houses,1,1,250000\r\n"
              "2026-12,103,Two-unit buildings,0,0,0\r\n"
              "2026-12,104,Three- and four-unit buildings,0,0,0\r\n"
              "2026-12,105,Five-or-more unit buildings,1,24,2500000\r\n"
              "2026-12,109,Total,2,25,2750000\r\n");
    EXPECT_EQ(dir.read("CENSUSHV-2026-12.CSV"),
              "Period,PermitNum,SiteAddress,Owner,Units,Valuation\r\n"
              "2026-12,01002B,415 ELM STREET,JOHN SMITH,24,2500000\r\n");
    // The period is part of the name, so no file without it may appear.
    EXPECT_FALSE(dir.exists("CENSUS.CSV"));
    EXPECT_NE(run.printed.find("CENSUS SURVEY OF BUILDING PERMITS - DECEMBER 2026"),
              std::string::npos);
    EXPECT_EQ(run.printed.find("NO PERMITS FOR NEW HOUSING"), std::string::npos);
    EXPECT_TRUE(showsScreen(run.screen(3), reportMenuScreen()));
}

TEST_F(DataOut, CensusSurveyFiguresOfAYearWithoutNewHousing) {
    const ReplayRun run = replay(dir, "RFY2025<Enter><Enter><snap>P");
    EXPECT_TRUE(shows(run.screen(1), {{1, 3, "NEW PRIVATELY OWNED HOUSING - YEAR 2025"},
                                      {10, 3, "NO PERMITS FOR NEW HOUSING UNITS THIS PERIOD."}}));
    EXPECT_NE(run.printed.find("NO PERMITS FOR NEW HOUSING UNITS THIS PERIOD."), std::string::npos);
    // With nothing to list the file is still written, with its heading row alone.
    EXPECT_EQ(dir.read("CENSUSHV-2025.CSV"),
              "Period,PermitNum,SiteAddress,Owner,Units,Valuation\r\n");
}

TEST_F(DataOut, EachPeriodOfTheCensusSurveyFiguresKeepsItsOwnFiles) {
    // The R between two rounds leaves the figures for the report menu, where F starts the next
    // round; it is not the main menu's R.
    replay(dir, "RFM12-2026<Enter><Enter>RFM11-2026<Enter><Enter>RFY2026<Enter><Enter>R");
    EXPECT_EQ(dir.read("CENSUS-2026-11.CSV"),
              "Period,Item,Description,Buildings,Units,Valuation\r\n"
              "2026-11,101,Single-family houses,1,1,200000\r\n"
              "2026-11,103,Two-unit buildings,0,0,0\r\n"
              "2026-11,104,Three- and four-unit buildings,0,0,0\r\n"
              "2026-11,105,Five-or-more unit buildings,0,0,0\r\n"
              "2026-11,109,Total,1,1,200000\r\n");
    // The year adds November to December: 200000 + 250000 = 450000 for two houses, and with the
    // 2500000 of the larger building 2950000 for 26 units.
    EXPECT_EQ(dir.read("CENSUS-2026.CSV"),
              "Period,Item,Description,Buildings,Units,Valuation\r\n"
              "2026,101,Single-family houses,2,2,450000\r\n"
              "2026,103,Two-unit buildings,0,0,0\r\n"
              "2026,104,Three- and four-unit buildings,0,0,0\r\n"
              "2026,105,Five-or-more unit buildings,1,24,2500000\r\n"
              "2026,109,Total,3,26,2950000\r\n");
    EXPECT_TRUE(dir.read("CENSUS-2026-12.CSV").starts_with("Period,Item,"))
        << "the month before is kept";
}

TEST_F(DataOut, CensusSurveyQuestionsRefuseWhatIsNoPeriod) {
    // Month 13 and the limit X are each refused with a beep and asked again, and the next answer
    // replaces the refused one whole. That makes the two beeps counted below.
    const ReplayRun run = replay(dir, "RFM13-2026<Enter>12-2026<Enter>X<Enter>900000<Enter><snap>");
    EXPECT_EQ(std::count(run.events.begin(), run.events.end(), "beep"), 2);
    EXPECT_TRUE(shows(run.last(), {{12, 3, "PERMITS VALUED $900,000 OR MORE: 1 "}}));
    // Q at the first question leaves without a period.
    const ReplayRun quit = replay(dir, "RFQ<snap>");
    EXPECT_TRUE(showsScreen(quit.last(), reportMenuScreen()));
}

}  // namespace
// Each file a report writes whole is renamed into place while its writer holds the report
// files' lock: another terminal writing the same file meanwhile would share its temporary file.
TEST_F(DataOut, EachReportFileIsReplacedUnderTheReportFilesLock) {
    struct Case {
        const char* keys;
        const char* file;
    };
    const Case cases[] = {
        {"RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> ", "PERMITS.CSV"},
        {"RFM12-2026<Enter><Enter>R", "CENSUS-2026-12.CSV"},
        {"RFM12-2026<Enter><Enter>R", "CENSUSHV-2026-12.CSV"},
        {"RE<Enter>E", "LAPSING.CSV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PosixFileIo host;
        TestFileIo recorded(host);
        // Empty until the hook has run. If the rename does not happen it stays empty and the
        // comparison with true fails, just as it does when the lock was free.
        std::optional<bool> heldElsewhere;  // at the moment of the rename
        recorded.before(
            [&c](const FileOperation& op) {
                // Matched by the name renamed to, so the test does not depend on how the temporary
                // file is called. One key string writes two census files, and this picks the one
                // meant.
                return op.kind == FileOperation::Kind::Rename && op.to.filename() == c.file;
            },
            [&] {
                // A file access of its own lets this attempt stand for another terminal. It must
                // be a try and not a wait: the writer is stopped inside this hook and could not
                // release the lock, so waiting would hang the test.
                PosixFileIo own;
                NamedLocks other(own, dir.path() / kLockFileName);
                heldElsewhere = !LockSet::tryTake(other, {reportFilesLock()});
            });
        ReplayOptions options;
        // Only a pointer is handed over, so recorded and host have to live until the replay has
        // ended.
        options.fileIo = &recorded;
        replay(dir, c.keys, options);
        EXPECT_EQ(heldElsewhere, true);
    }
}

}  // namespace kv::test
