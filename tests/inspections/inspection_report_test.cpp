/*
 * Replays keystrokes through the inspection report section and checks what it shows and what it
 * leaves on disk. A typical test starts from a directory with one permit on file, types a
 * 19-character data string, the notes and the answers to the prompts, and compares the snapshots
 * taken on the way with the expected screens. The permit record, the history file and the schedule
 * are read after the run, because a right screen does not prove that anything was stored or left
 * alone. The last test adds a second terminal that holds the permit, and reads the journal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "entry/entry_fixtures.h"
#include "inspection_screens.h"
#include "journal/lock_set.h"
#include "permits/permit_view.h"
#include "support/flow_terminal.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// The slot of permit 01234. Permits are numbered from 1000 here, so the slot is 1234 - 1000 + 1 =
// 235.
constexpr std::int32_t kSampleSlot = 235;
const std::string kPeriods(80, '.');
// Both prompts are 41 characters wide with their blanks and start at column 21 of row 25, which
// puts the cursor at 21 + 41 = column 62. The blanks belong to the field that is compared.
const std::string kQuitPrompt = "               QUIT (Y/N)                ";
const std::string kSavePrompt = "               SAVE (Y/N)                ";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

// Permit 01234 is the one permit stored, and its number is also the highest in use, so 01235 is
// already out of range. The status given is a starting value that a test can tell from the one its
// report should set.
class InspectionReport : public ::testing::Test {
  protected:
    // The sample permit on file with the given status.
    explicit InspectionReport(std::string_view status = "5") {
        prepareInspections(dir);
        PermitRecord permit = samplePermit();
        permit.permitStatus.set(status);
        storePermits(dir, {permit});
    }

    // Inspection menu R, then the keys.
    ReplayRun report(std::string_view keys, ReplayOptions options = {},
                     const std::function<void(const ScreenSnapshot&)>& atSnapshot = {}) const {
        return replay(dir, "IR" + std::string(keys), std::move(options), atSnapshot);
    }
    std::string status() const { return storedPermit(dir, kSampleSlot).permitStatus.str(); }
    // A missing history reads as an empty one. A test that must prove no file was made has to ask
    // dir.exists as well.
    std::string history() const {
        return dir.exists(historyName("01234")) ? dir.read(historyName("01234")) : "";
    }

    DataDir dir;
};

TEST_F(InspectionReport, EntryScreen) {
    EXPECT_TRUE(showsScreen(report("<snap>").screen(1), kEntryScreen));
}

// The string splits by position: 01234 permit, 051296 date, 10 two purpose codes, 2 violations, 1
// corrections, 2 notice, 1 action, 03 inspector. That makes 5 + 6 + 2 + 1 + 1 + 1 + 1 + 2 = 19
// characters, and each part can be found again in the decoded rows.
TEST_F(InspectionReport, DecodesTheDataStringAndStoresTheReport) {
    const ReplayRun run =
        report("0123405129610212103<Enter><snap>FOOTING \"DRAIN\", NORTH SIDE<Enter><snap>Y<snap>");
    // The report decoded below the entry in red on white, the way out cleared, the notes asked
    // for in blinking red on white.
    const ExpectedScreen decoded =
        over(kEntryScreen,
             {{6, 40, "0123405129610212103", 'P'},
              {8, 1, kPeriods, 'P'},
              {9, 1, " PERMIT NO. 01234B     DATE: 05-12-96        PURPOSE: SITE INSP.", 'P'},
              {10, 1,
               " 2  VIOLATION(S)       1  CORRECTION(S)      CORRECTION NOTICE LEFT ON SITE.", 'P'},
              {11, 1, " ACTION: PERMIT OPEN   INSP. BY CARLA DIAZ", 'P'},
              {12, 1, kPeriods, 'P'},
              {14, 1, " ENTER NOTES (MAX. 3 LINES)", 'E'},
              {25, 30, std::string(23, ' '), 'P'}},
             {16, 1});
    EXPECT_TRUE(showsScreen(run.screen(1), decoded));
    EXPECT_TRUE(showsScreen(
        run.screen(2),
        over(decoded, {{16, 1, "FOOTING \"DRAIN\", NORTH SIDE", 'E'}, {25, 21, kSavePrompt, 'K'}},
             {25, 62})));
    // The string notes 2 violations, so saving leads to the question about a reinspection before
    // the report is announced as entered.
    EXPECT_TRUE(showsScreen(run.screen(3), kReinspectionQuestion));
    // Action 1 leaves the permit open as status 1. The fixture stored 5, so the 1 comes from this
    // report.
    EXPECT_EQ(status(), "1");
    // The line wraps its fields in double quotes, so the quotes typed in the notes are stored as
    // tildes. The comma stays, being inside a quoted field.
    EXPECT_EQ(history(), "\"0123405129610212103\",\"FOOTING ~DRAIN~, NORTH SIDE\"\r\n");
}

// After the string, the empty Enter leaves the notes blank, Y saves and N declines the
// reinspection. Blank notes go into the history as "No comment.", and the schedule file exists but
// stays empty.
TEST_F(InspectionReport, ReinspectionAnsweredNoThenTheReportIsEntered) {
    const ReplayRun run = report("0123405129610212103<Enter><Enter>YN<snap>N<snap>Q<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kReportEntered));
    EXPECT_TRUE(showsScreen(run.screen(2), kEntryScreen));  // N: the next report
    EXPECT_TRUE(showsScreen(run.screen(3), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("schedule.fil"), "");
    EXPECT_EQ(history(), "\"0123405129610212103\",\"No comment.\"\r\n");
}

// The second Y accepts the reinspection. The date typed as 12/29 2026 is stored as 12-29-2026, and
// the key 01234122226* is the permit number, the test date 12-22-26 and an asterisk. The history
// gets the report's own line first and the scheduling line after it.
TEST_F(InspectionReport, ReinspectionScheduledFromTheReport) {
    report("0123405129610212103<Enter><Enter>YY<snap>12/29 2026<Enter>Y<snap>Y");
    const std::string text = "Scheduled reinspection of violations for 12-29-2026. ";
    EXPECT_EQ(dir.read("schedule.fil"), quoted("12-29-2026", "01234122226*", text));
    EXPECT_EQ(history(),
              quoted("0123405129610212103", "No comment.") + quoted("01234122226*", text));
}

// N at the save prompt still leads to the quit prompt. The permit file is compared byte for byte
// with its copy from before the run, which catches a change to any field and not just to the
// status.
TEST_F(InspectionReport, SaveAnsweredNoStoresNothing) {
    const std::string permits = dir.read("BUILDING.DBF");
    const ReplayRun run = report("0123405129610212103<Enter>NOTES<Enter>N<snap>Y<snap>");
    EXPECT_EQ(run.screen(1).bytes(25, 21, 41), kQuitPrompt);
    EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    EXPECT_FALSE(dir.exists(historyName("01234")));
}

// Apart from the two wrong lengths and the empty answer, the strings have 19 characters, so they
// get past a length check and must fail on the permit number. The one with /../ also shows that
// typed text does not end up in a file name.
TEST_F(InspectionReport, RefusesMalformedStringsAndPermitsOutsideTheRange) {
    const std::string permits = dir.read("BUILDING.DBF");
    for (const std::string_view typed : {
             "012340512961021210",    // 18 characters
             "01234051296102121030",  // 20
             "0000005129610212103",   // permit 0
             "0099905129610212103",   // below the first permit number
             "0123505129610212103",   // above the highest
             "12345/../x129610212",   // above the highest too
             "0123A05129610212103",   // the permit number must be digits
             " 123405129610212103",
             "",
         }) {
        const ReplayRun run = report(std::string(typed) + "<Enter><snap>Q<Enter><snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), kEntryScreen)) << typed;  // shown again, no message
        EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen())) << typed;
    }
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    // A default-constructed directory_iterator is the end iterator, so equality means the history
    // folder is empty. This catches a file made under any name, which a check for one expected
    // name would miss.
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path() / "inspect.fil"),
              std::filesystem::directory_iterator());
}

TEST_F(InspectionReport, QuitsWithQInEitherCase) {
    for (const std::string_view q : {"Q", "q"}) {
        EXPECT_TRUE(
            showsScreen(report(std::string(q) + "<Enter><snap>").screen(1), inspectionMenuScreen()))
            << q;
    }
}

// Each string varies the codes after the date, and the cases together cover purposes 2 to 5,
// notices 1 to 5 and actions 1 to 3. Unknown codes do not refuse the report: inspector 30 gives an
// empty name, purpose 9 adds no text, action X reads NONE, and a violation count of x is shown as
// typed.
TEST_F(InspectionReport, DecodedTextsOfTheCodes) {
    const struct {
        std::string_view typed;
        std::string_view second;  // rows 9 to 11
        std::string_view third;
        std::string_view fourth;
    } cases[] = {
        {"0123401022725001130",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: FDN. INSP., SEE NOTES",
         " 0  VIOLATION(S)       0  CORRECTION(S)      VERBAL CORRECTION NOTICE GIVEN .",
         " ACTION: PERMIT OPEN   INSP. BY "},
        {"0123401022734913201",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: ROUGH INSP, FINAL INSP.",
         " 9  VIOLATION(S)       1  CORRECTION(S)      WRITTEN NOTICE TO PERSON ON SITE",
         " ACTION: CLOSE PERMIT   INSP. BY ANNA BELL"},
        {"0123401022742004302",
         " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: FINAL INSP, FDN. INSP.",
         " 0  VIOLATION(S)       0  CORRECTION(S)      NOTICE MAILED TO PERMIT HOLDER",
         " ACTION: ISSUE C OF O   INSP. BY BOB CHEN"},
        {"0123401022759x95X03", " PERMIT NO. 01234B     DATE: 01-02-27        PURPOSE: SEE NOTES",
         " x  VIOLATION(S)       9  CORRECTION(S)      SEE NOTE ON CORRECTION NOTICE",
         " ACTION: NONE   INSP. BY CARLA DIAZ"},
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = report(std::string(c.typed) + "<Enter><snap>").screen(1);
        EXPECT_EQ(row(s, 9), line({{1, c.second}})) << c.typed;
        EXPECT_EQ(row(s, 10), line({{1, c.third}})) << c.typed;
        EXPECT_EQ(row(s, 11), line({{1, c.fourth}})) << c.typed;
    }
}

// The action is the 17th character, here 0. The file is dated a day back first, so that even a
// rewrite with identical bytes would show as a newer time.
TEST_F(InspectionReport, ActionZeroLeavesThePermitFileUntouched) {
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(dir.path() / "BUILDING.DBF", stamp);
    const std::string permits = dir.read("BUILDING.DBF");
    report("0123412229610000003<Enter><Enter>Y<snap>");
    EXPECT_EQ(dir.read("BUILDING.DBF"), permits);
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "BUILDING.DBF"), stamp);
    EXPECT_EQ(history(), "\"0123412229610000003\",\"No comment.\"\r\n");
}

// Starts from a permit that already has status 2, the value that action 2 sets.
class ClosedPermitReport : public InspectionReport {
  protected:
    ClosedPermitReport() : InspectionReport("2") {}
};

TEST_F(ClosedPermitReport, ClosingItAgainDoesNotWriteTheRecord) {
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(dir.path() / "BUILDING.DBF", stamp);
    // Action 2 asks for the status the permit already has. The report is entered as usual, but the
    // file time must not move, so the unchanged record is not put again.
    const ScreenSnapshot s = report("0123412229610000203<Enter><Enter>Y<snap>").screen(1);
    EXPECT_TRUE(showsScreen(s, kReportEntered));
    EXPECT_EQ(std::filesystem::last_write_time(dir.path() / "BUILDING.DBF"), stamp);
    EXPECT_EQ(status(), "2");
}

// With action 3 and no violations the status becomes 3 on saving, before the question about
// printing. Answering N there skips the printout and does not take the status back.
TEST_F(InspectionReport, CertificateOfOccupancyWithoutViolations) {
    const ReplayRun run = report("0123412229640000303<Enter><Enter>Y<snap>N<snap>");
    EXPECT_EQ(status(), "3");
    EXPECT_EQ(run.screen(1).bytes(7, 34, 14), "PRINT C OF O ?");
    EXPECT_TRUE(showsScreen(run.screen(2), kReportEntered));
    EXPECT_EQ(run.printed, "");
}

// The same action with 2 violations. The reinspection question comes first, and after N the
// certificate is refused with a beep and the permit gets status 1 in place of 3.
TEST_F(InspectionReport, CertificateRefusedWhileViolationsAreNoted) {
    const ReplayRun run = report("0123412229640200303<Enter><Enter>Y<snap>N<snap>Y<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kReinspectionQuestion));
    // Straight to the quit prompt: the report is not announced as entered.
    EXPECT_TRUE(showsScreen(run.screen(2), kCertificateRefused));
    EXPECT_TRUE(run.logged("beep"));
    EXPECT_TRUE(showsScreen(run.screen(3), inspectionMenuScreen()));
    EXPECT_EQ(status(), "1");
    // The history keeps the action of the report.
    EXPECT_EQ(history(), "\"0123412229640200303\",\"No comment.\"\r\n");
}

// A report that sets the status of a permit being edited on another terminal waits for it: it is
// refused, entered again once the edit is saved, and then sets the status on the permit as edited,
// in one change with its history line.
TEST_F(InspectionReport, AStatusChangeAfterAnotherTerminalsEditKeepsThatEdit) {
    FlowTerminal other(dir);
    // Holds the claim on permit 1234 for the other terminal before the report starts, so the first
    // try must meet it.
    std::optional<LockSet> editing = LockSet::tryTake(other.locks(), {claimLock(1234)});
    ASSERT_TRUE(editing);
    const std::string closing = "0123412222610000201<Enter>";
    const ReplayRun run =
        report(closing + "<snap> <snap>" + closing + "<Enter>Y<snap>Y", {},
               [&](const ScreenSnapshot& snap) {
                   // The callback runs for each snapshot, but the edit belongs to the first, where
                   // the refusal is on the screen. Dropping the claim there lets the second try
                   // through.
                   if (snap.number != 1) return;
                   other.run([](Context& ctx) { permitView(ctx); }, "1234<Enter>EF640000<Enter>Y");
                   editing.reset();
               });
    EXPECT_TRUE(showsScreen(run.screen(1), beingChangedScreen("01234")));
    EXPECT_TRUE(showsScreen(run.screen(2), kEntryScreen));
    EXPECT_TRUE(showsScreen(run.screen(3), kReportEntered));
    const PermitRecord stored = storedPermit(dir, kSampleSlot);
    EXPECT_EQ(stored.constructionValue.trimmed(), "640000");
    EXPECT_EQ(stored.permitStatus.str(), "2");
    EXPECT_EQ(history(), "\"0123412222610000201\",\"No comment.\"\r\n");

    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].entry.action, "edit");
    const JournalEntry& report = journal.entries[1].entry;
    EXPECT_EQ(report.action, "inspection report");
    // Only the status is listed. The construction value was already 640000 when the report read
    // the permit, so it is not a change of this entry.
    EXPECT_EQ(report.changes, (std::vector<FieldChange>{{"permitStatus", "5", "2"}}));
    ASSERT_EQ(report.steps.size(), 2u);
    // The record comes before the history line, and both are steps of one entry. The journal keeps
    // the line without the CR LF that ends it in the file.
    EXPECT_TRUE(std::holds_alternative<PutSlot>(report.steps[0]));
    EXPECT_EQ(std::get<AppendLines>(report.steps[1]).lines,
              std::vector<std::string>{"\"0123412222610000201\",\"No comment.\""});
}

}  // namespace
}  // namespace kv::test
