// The utilities' CHANGE LOG, on changes written into the journal as the flows write them: an
// edit, a delete and a restore, shown newest first, printed, and a deleted permit brought back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "journal/journal_file.h"
#include "records/permit_file.h"
#include "support/data_dir.h"
#include "support/expected_screen.h"
#include "support/journal_entries.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHistory = "\"01234122026*\",\"Inspection call. \"\r\n";
const Moment kMonday{{12, 21, 2026}, 9, 30, 0, -360};
const Moment kTuesday{{12, 22, 2026}, 10, 15, 2, -360};

// The sample permit 1234 on file with its history.
struct ChangeLog : ::testing::Test {
    ChangeLog() {
        storeSample(dir);
        fs::create_directory(dir.path() / "inspect.fil");
        dir.write("inspect.fil/01234", kHistory);
    }

    static PermitRecord raised() {
        PermitRecord permit = samplePermit();
        permit.constructionValue.setRight("640000");
        permit.remark2.set(
            "VALUE RAISED AFTER THE PLAN REVIEW OF THE GARAGE, WHICH IS TO BE HEATED");
        return permit;
    }

    DataDir dir;
};

constexpr std::string_view kAsked = "UL1234<Enter>";

// The edits of two clerks: the newest first, each field with the value it had and the one it
// got, a long value broken at a blank under its start; the first page in the menu's colours.
TEST_F(ChangeLog, EditsAreShownNewestFirstWithWhoWhenAndEachFieldsValues) {
    PermitRecord reopened = raised();
    reopened.permitStatus.set("2");
    JournalEntries(dir)
        .at(kMonday, {"ann", "pts/3"})
        .edit(raised())
        .at(kTuesday, {"bob", "tty1"})
        .edit(reopened);
    const ReplayRun run = replay(dir, std::string(kAsked) + "<snap>");
    const ExpectedScreen log{
        .text = R"(
CHANGE LOG OF PERMIT 01234B - NEWEST FIRST

12-22-2026 10:15:02  EDIT  BY bob AT tty1
   permitStatus        WAS 1
                       NOW 2

12-21-2026 09:30:00  EDIT  BY ann AT pts/3
   constructionValue   WAS    85000
                       NOW   640000
   remark2             WAS
                       NOW VALUE RAISED AFTER THE PLAN REVIEW OF THE GARAGE,
                           WHICH IS TO BE HEATED
)",
        .roles = numberedRows({{25, line({{45, std::string(17, 'P')}})}}),
        .cursor = {25, 62},
    };
    EXPECT_TRUE(
        showsScreen(run.screen(1), over(log, {{25, 45, "... press any key", 'P'}}, {25, 62})));
}

// The printout: one job, the heading, the lines with the margin, a form feed; then the
// question of a restore does not come, for the permit is on file.
TEST_F(ChangeLog, PrintsTheLogAsOneJobWithTheMarginOfThePrintouts) {
    JournalEntries(dir).at(kMonday, {"ann", "pts/3"}).edit(raised());
    const ReplayRun run = replay(dir, std::string(kAsked) + "x<snap>Y<snap>");
    const ExpectedScreen asked{
        .text = R"(






                                    CHANGE LOG
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║                                                          ║
          ║   PRINT THE CHANGES OF PERMIT 01234B?                    ║
          ║                                                          ║
          ║                                                          ║
          ║                          (Y/N)                           ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝
)",
        .roles = numberedRows(
            {{11, line({{15, std::string(35, 'P')}})}, {14, line({{38, std::string(5, 'P')}})}}),
        .cursor = {14, 43},
    };
    EXPECT_TRUE(showsScreen(run.screen(1), asked));
    const std::string margin(10, ' ');
    const std::string printed = std::string("\n\n\n\n") + margin +
                                "CHANGE LOG - BUILDING PERMIT NO. 01234B\r\n\r\n" + margin +
                                "\r\n" + margin + "12-21-2026 09:30:00  EDIT  BY ann AT pts/3\r\n" +
                                margin + "   constructionValue   WAS    85000\r\n" + margin +
                                "                       NOW   640000\r\n" + margin +
                                "   remark2             WAS\r\n" + margin +
                                "                       NOW VALUE RAISED AFTER THE PLAN REVIEW OF "
                                "THE GARAGE,\r\n" +
                                margin + "                           WHICH IS TO BE HEATED\r\n\f";
    EXPECT_EQ(run.printed, printed);
    // Back at the prompt for another permit.
    EXPECT_EQ(run.screen(2).text[8], rowAt(36, "CHANGE LOG"));
    EXPECT_EQ(run.screen(2).text[24], rowAt(31, "Q - QUIT THIS SECTION"));
}

// A delete shows the whole record as it was; the permit comes back from its entry, history and
// all, as a change of the journal that the log then shows first.
TEST_F(ChangeLog, ADeletedPermitComesBackFromItsDeleteWithItsHistory) {
    JournalEntries(dir)
        .at(kMonday, {"ann", "pts/3"})
        .edit(raised())
        .at(kTuesday, {"bob", "tty1"})
        .remove(1234);
    ASSERT_FALSE(dir.exists("inspect.fil/01234"));
    // After the notice, the prompt asks for a permit again.
    const ReplayRun run =
        replay(dir, std::string(kAsked) + "<snap>x<snap>xN<snap>Y<snap>x1234<Enter><snap>");
    const ExpectedScreen deleted{
        .text = R"(
CHANGE LOG OF PERMIT 01234B - NEWEST FIRST

12-22-2026 10:15:02  DELETE  BY bob AT tty1
   inUseMark           ~
   permitNumber        01234
   propertyNumber      12-34-567-890
   legalDescription    LOT 5 BLOCK 2
   streetNumber        415
   streetName          ELM STREET
   improvementType     1
   constructionValue     640000
   stories             2
   buildingArea          1800
   ownerFirstName      JOHN
   ownerLastName       SMITH
   ownerAddress        415 ELM STREET
   ownerCity           SPRINGFIELD
   ownerState          IL
   ownerZip            62701
   applicantFirstName  MARY ANN
   applicantLastName   JONES
   applicantAddress    22 OAK AVENUE
   applicantCity       SOUTH SPRINGFIELD HILLS
   applicantState      IL
                                            ...More...(any key)
)",
        .roles = numberedRows({{25, line({{45, std::string(19, 'P')}})}}),
        .cursor = {25, 64},
    };
    EXPECT_TRUE(showsScreen(run.screen(1), deleted));
    // The second page, in black on white, ends with the edit before the delete.
    EXPECT_EQ(run.screen(2).text[0], rowAt(4, "applicantZip        62703-1234"));
    EXPECT_EQ(run.screen(2).text[16], rowAt(1, "12-21-2026 09:30:00  EDIT  BY ann AT pts/3"));
    const ExpectedScreen offer{
        .text = R"(






                                    CHANGE LOG
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║   PERMIT 01234B WAS DELETED ON 12-22-2026.               ║
          ║                                                          ║
          ║   BRING IT BACK, WITH ITS INSPECTION HISTORY?            ║
          ║                                                          ║
          ║                          (Y/N)                           ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝
)",
        .roles = numberedRows({{10, line({{15, std::string(40, 'P')}})},
                               {12, line({{15, std::string(43, 'P')}})},
                               {14, line({{38, std::string(5, 'P')}})}}),
        .cursor = {14, 43},
    };
    EXPECT_TRUE(showsScreen(run.screen(3), offer));
    EXPECT_EQ(run.screen(4).bytes(11, 15, 31), "PERMIT 01234B IS ON FILE AGAIN.");

    EXPECT_EQ(storedPermit(dir, 235).bytes(), raised().bytes());
    EXPECT_EQ(dir.read("inspect.fil/01234"), kHistory);
    EXPECT_EQ(dir.read("HINUM.SAV"), "1234\r\n");
    // The restore heads the log, made on this terminal, and names the fields it put back.
    const ScreenSnapshot& after = run.screen(5);
    EXPECT_EQ(after.text[2], rowAt(1, "12-22-2026 00:00:00  RESTORE  BY clerk AT test"));
    EXPECT_EQ(after.text[3], rowAt(4, "inUseMark           WAS"));
    EXPECT_EQ(after.text[4], rowAt(24, "NOW ~"));
}

// The slot of the deleted permit holds another permit: nothing is offered; one saved there
// while the question waits is not written over.
TEST_F(ChangeLog, ARestoreWritesOverNoPermitThatStandsInTheSlot) {
    JournalEntries(dir).at(kMonday, {"ann", "pts/3"}).remove(1234);
    PermitRecord other = samplePermit();
    other.owner.lastName.set("OTHER");
    storePermits(dir, {other});
    const ReplayRun shown = replay(dir, std::string(kAsked) + "xxN<snap>");
    EXPECT_EQ(shown.screen(1).text[8], rowAt(36, "CHANGE LOG")) << "straight back to the prompt";

    storeInSlot(dir, 235, PermitRecord::blank());
    const ReplayRun raced =
        replay(dir, std::string(kAsked) + "xxN<snap>Y<snap>", {}, [&](const ScreenSnapshot& s) {
            if (s.number == 1) storePermits(dir, {other});
        });
    EXPECT_EQ(raced.screen(1).bytes(12, 15, 43), "BRING IT BACK, WITH ITS INSPECTION HISTORY?");
    EXPECT_EQ(raced.screen(2).bytes(11, 15, 50),
              "PERMIT 01234B IS ON FILE: IT WAS NOT BROUGHT BACK.");
    EXPECT_EQ(storedPermit(dir, 235).bytes(), other.bytes());
    EXPECT_FALSE(dir.exists("inspect.fil/01234"));
    EXPECT_EQ(dir.read(kJournalFile).find("restore"), std::string::npos);
}

// Lines of the journal that do not check (damaged, or cut at the end) are skipped and counted;
// the changes around them are shown.
TEST_F(ChangeLog, DamagedLinesAreSkippedAndCounted) {
    JournalEntries(dir).at(kMonday, {"ann", "pts/3"}).edit(raised());
    std::string journal = dir.read(kJournalFile);
    journal.insert(0, "0badc0de {\"id\": 0, \"action\": \"edit\"}\r\n");
    journal += "1234abcd {\"id\": 9999, \"act";
    dir.write(kJournalFile, journal);
    const ReplayRun run = replay(dir, std::string(kAsked) + "<snap>");
    EXPECT_EQ(run.screen(1).text[1], rowAt(2, "2 DAMAGED LINES OF THE JOURNAL SKIPPED"));
    EXPECT_EQ(run.screen(1).text[3], rowAt(1, "12-21-2026 09:30:00  EDIT  BY ann AT pts/3"));
}

TEST_F(ChangeLog, APermitWithoutChangesSaysSoAndANumberOutOfRangeIsAskedAgain) {
    const ReplayRun run = replay(dir, "UL999<Enter><snap>1234<Enter><snap>");
    EXPECT_EQ(run.screen(1).text[7], rowAt(26, "NUMBER OUT OF RANGE - TRY AGAIN"));
    EXPECT_EQ(run.screen(2).text[2], rowAt(1, "NO CHANGES OF THIS PERMIT ARE IN THE JOURNAL."));
}

}  // namespace
}  // namespace kv::test
