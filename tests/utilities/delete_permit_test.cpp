#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "journal/field_changes.h"
#include "journal/lock_set.h"
#include "support/expected_screen.h"
#include "support/flow_terminal.h"
#include "support/journal_terminal.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

const std::string kBlankRecord(512, ' ');

PermitRecord permit(std::string_view number) {
    PermitRecord record = samplePermit();
    record.permitNumber.set(number);
    return record;
}

// Permits 1000 to 1002 on file, HINUM.SAV at 1002, and a history for 1001.
class DeletePermit : public ::testing::Test {
  protected:
    DeletePermit() {
        dir.write("HINUM.SAV", "1002\r\n");
        storePermits(dir, {permit("01000"), permit("01001"), permit("01002")});
        std::filesystem::create_directory(dir.path() / "inspect.fil");
        dir.write("inspect.fil/01001", "\"01001122226*\",\"a note\"\r\n");
        permitFile = dir.read("BUILDING.DBF");
    }

    ReplayRun run(std::string_view keys) { return replay(dir, "UD" + std::string(keys)); }
    std::string slot(std::int32_t n) const { return storedPermit(dir, n).bytes(); }

    DataDir dir;
    std::string permitFile;  // BUILDING.DBF as the test begins
};

constexpr std::string_view kWayOut = " Q - QUIT THIS SECTION ";
constexpr std::string_view kDeleteQuestion = " DELETE PERMIT? (Y/N) ";
constexpr std::string_view kQuitQuestion = "     QUIT?  (Y/N)     ";

// The dialog: the banner in bright white on blue, the answer as typed above the asterisks and
// before the B, in red on white, the lines below it in blue on white from row 17 on, and the
// line of row 25 (the way out or a question) in bright white on black.
ExpectedScreen dialog(std::string_view answer, std::initializer_list<std::string_view> below,
                      std::string_view bottom, Cursor cursor) {
    const std::string banner = "                        BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBM";
    std::vector<std::pair<int, std::string>> text = {
        {9, line({{29, "DELETE A PERMIT RECORD"}})},
        {14, line({{25, "ENTER PERMIT TO DELETE: "}, {49, answer}, {54, "B"}})},
        {15, line({{49, "*****"}})},
        {25, line({{30, bottom}})}};
    int row = 17;
    for (const std::string_view shown : below) text.emplace_back(row++, line({{25, shown}}));
    return {
        .text = numberedRows(text),
        .roles = numberedRows(
            {{8, banner},
             {9, banner},
             {10, banner},
             {14,
              line({{25, std::string(24, 'P')}, {49, std::string(answer.size(), 'P')}, {54, "P"}})},
             {15, line({{49, "PPPPP"}})},
             // The questions are a cell shorter than the way out
             // they are written over.
             {25, line({{30, std::string(kWayOut.size(), 'K')}})}}),
        .cursor = cursor};
}

// The dialog as it asks for a permit number.
const ExpectedScreen kAsking = dialog("", {}, kWayOut, {14, 49});

// The question about the sample permit under the number.
ExpectedScreen question(std::string_view typed, std::string_view number, std::string_view bottom) {
    return dialog(typed,
                  {"PERMIT NO. " + std::string(number) + "B", "OWNER      JOHN SMITH",
                   "SITE       415 ELM STREET"},
                  bottom, {25, 52});
}

TEST_F(DeletePermit, DialogShowsItsBannerAndAsksAboveTheAsterisks) {
    EXPECT_TRUE(showsScreen(run("<snap>").screen(1), kAsking));
}

TEST_F(DeletePermit, RefusedAnswersStartTheDialogAgain) {
    const struct {
        std::string_view answer;
        bool refused;
    } cases[] = {
        {"123456", true}, {"001001", true},  // six characters, even for a permit on file
        {"", true},       {"0", true},       {"-5", true},
        {"ABC", true},    {"999", true},      // not above the number before the first
        {"999.4", true},                      // its slot would come before the first one
        {"100000", true}, {" 1000 ", false},  // the item answer drops the blanks: five characters
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = run(std::string(c.answer) + "<Enter><snap>").screen(1);
        if (c.refused) {
            // Drawn again over a cleared screen: the answer is gone.
            EXPECT_TRUE(showsScreen(s, kAsking)) << "answer " << c.answer;
        } else {
            EXPECT_EQ(s.bytes(25, 30, 22), " DELETE PERMIT? (Y/N) ") << "answer " << c.answer;
        }
        EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile) << "answer " << c.answer;
    }
}

TEST_F(DeletePermit, QLeavesForTheUtilitiesMenu) {
    for (const std::string_view answer : {"q", "Q", "  q  "}) {
        const ReplayRun r = run(std::string(answer) + "<Enter><snap>");
        EXPECT_TRUE(showsScreen(r.screen(1), utilitiesMenuScreen())) << "answer " << answer;
    }
}

TEST_F(DeletePermit, YesBlanksThePermitAndDeletesItsHistory) {
    const ReplayRun r = run("1001<Enter><snap>x<snap>y<snap>x<snap>Y<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), question("1001", "01001", kDeleteQuestion)));
    EXPECT_EQ(r.screen(2).text, r.screen(1).text);  // other keys are ignored
    EXPECT_TRUE(showsScreen(r.screen(3), question("1001", "01001", kQuitQuestion)));
    EXPECT_EQ(r.screen(4).text, r.screen(3).text);
    EXPECT_TRUE(showsScreen(r.screen(5), mainMenuScreen()));

    EXPECT_EQ(slot(2), kBlankRecord);
    EXPECT_EQ(slot(1), permit("01000").bytes());
    EXPECT_EQ(slot(3), permit("01002").bytes());
    EXPECT_FALSE(dir.exists("inspect.fil/01001"));
    EXPECT_EQ(dir.read("HINUM.SAV"), "1002\r\n");
}

// The delete is one change: the blank slot and the history's removal, the entry keeping the
// whole record and the history's text so that the permit can be brought back.
TEST_F(DeletePermit, TheJournalKeepsTheWholeRecordAndTheHistory) {
    run("1001<Enter>YY");
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    const auto& [entry, done] = journal.entries[0];
    EXPECT_TRUE(done);
    EXPECT_EQ(entry.action, "delete");
    EXPECT_EQ(entry.permit, 1001);
    EXPECT_EQ(entry.changes, deletedFields(permit("01001")));
    ASSERT_EQ(entry.steps.size(), 2u);
    EXPECT_EQ(std::get<PutSlot>(entry.steps[0]).before, permit("01001").bytes());
    EXPECT_EQ(std::get<RemoveFile>(entry.steps[1]).text, "\"01001122226*\",\"a note\"\r\n");
}

TEST_F(DeletePermit, APermitBeingChangedOnAnotherTerminalIsNotDeleted) {
    FlowTerminal other(dir);
    const std::optional<LockSet> editing = LockSet::tryTake(other.locks(), {claimLock(1001)});
    ASSERT_TRUE(editing);
    const ReplayRun r = run("1001<Enter><snap> <snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), beingChangedScreen("01001")));
    EXPECT_TRUE(showsScreen(r.screen(2), kAsking)) << "the dialog starts again";
    EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile);
    EXPECT_TRUE(dir.exists("inspect.fil/01001"));
}

TEST_F(DeletePermit, NoKeepsThePermitAndAsksWhetherToQuit) {
    const ReplayRun r = run("1001<Enter>n<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), question("1001", "01001", kQuitQuestion)));
    EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile);
    EXPECT_TRUE(dir.exists("inspect.fil/01001"));
}

TEST_F(DeletePermit, NoToQuitStartsTheDialogForAnotherPermit) {
    const ReplayRun r = run("1001<Enter>YN<snap>1000<Enter>YY<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), kAsking));
    EXPECT_TRUE(showsScreen(r.screen(2), mainMenuScreen()));
    EXPECT_EQ(slot(1), kBlankRecord);
    EXPECT_EQ(slot(2), kBlankRecord);
    EXPECT_EQ(slot(3), permit("01002").bytes());
}

TEST_F(DeletePermit, APermitWithoutAHistoryGoesWithoutAWord) {
    // 1000 has no history file; in the second data directory there is no history folder at all.
    const ReplayRun r = run("1000<Enter>Y<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), question("1000", "01000", kQuitQuestion)));
    EXPECT_EQ(slot(1), kBlankRecord);

    std::filesystem::remove_all(dir.path() / "inspect.fil");
    const ReplayRun noFolder = run("1002<Enter>Y<snap>");
    EXPECT_TRUE(showsScreen(noFolder.screen(1), question("1002", "01002", kQuitQuestion)));
    EXPECT_EQ(slot(3), kBlankRecord);
}

TEST_F(DeletePermit, TheHighestPermitGoneTheNextNewOneIsStillAboveIt) {
    const ReplayRun r = run("1002<Enter>YYE<snap>");
    EXPECT_EQ(slot(3), kBlankRecord);
    EXPECT_EQ(dir.read("HINUM.SAV"), "1002\r\n");
    EXPECT_EQ(r.screen(1).bytes(2, 10, 23), "ENTER PERMIT NUMBER. - ");
    EXPECT_EQ(r.screen(1).bytes(2, 33, 5), " 1003");
}

TEST_F(DeletePermit, TheQuestionShowsWhichPermitIsAboutToGo) {
    PermitRecord other = permit("01001");
    other.owner.firstName.set("ANN");
    other.owner.lastName.set("MONTGOMERY-WALL");
    other.streetNumber.set("1234567890");
    other.streetName.set("A VERY LONG STREET NAME X");
    storeInSlot(dir, 2, other);
    EXPECT_TRUE(showsScreen(run("1001<Enter><snap>").screen(1),
                            dialog("1001",
                                   {"PERMIT NO. 01001B", "OWNER      ANN MONTGOMERY-WALL",
                                    "SITE       1234567890 A VERY LONG STREET NAME X"},
                                   kDeleteQuestion, {25, 52})));
}

// A slot past the end of the file, never written inside it, or deleted holds no permit: the
// dialog says so, as the permit view does, and asks again; nothing is written.
TEST_F(DeletePermit, ANumberWithoutAPermitIsNotOnFile) {
    storeInSlot(dir, 5, permit("01004"));        // slot 4, permit 1003, never written
    storeInSlot(dir, 6, PermitRecord::blank());  // permit 1005 deleted
    dir.write("inspect.fil/01003", "\"01003122226*\",\"a note\"\r\n");
    permitFile = dir.read("BUILDING.DBF");
    for (const std::string_view answer : {"1003", "1005", "1006", "1500", "99999"}) {
        const ReplayRun r =
            run(std::string(answer) + "<Enter><snap>Y<snap><Backspace>1002<Enter><snap>");
        const std::string_view notOnFile = "NUMBER NOT ON FILE - TRY AGAIN   ";
        EXPECT_TRUE(showsScreen(r.screen(1), dialog("", {notOnFile}, kWayOut, {14, 49}))) << answer;
        // No question was asked: the Y is typed into the next answer.
        EXPECT_TRUE(showsScreen(r.screen(2), dialog("Y", {notOnFile}, kWayOut, {14, 50})))
            << answer;
        // A permit on file puts its own lines over the message.
        EXPECT_TRUE(showsScreen(r.screen(3), question("1002", "01002", kDeleteQuestion))) << answer;
        EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile) << answer;
        EXPECT_TRUE(dir.exists("inspect.fil/01003")) << answer;
    }
}

}  // namespace
}  // namespace kv::test
