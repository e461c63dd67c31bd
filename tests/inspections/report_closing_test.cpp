#include <gtest/gtest.h>

#include <string>

#include "support/expected_screen.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

// A report that closes a permit, or gives its certificate, asks whether to cancel the
// inspections still scheduled for it.
namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;

// Two calls of permit 1234, the later one first in the file, and one of another permit.
const std::string kLater =
    quoted("01-04-2027", "01234121526*", "Scheduled reinspection of violations for 01-04-2027. ");
const std::string kOther =
    quoted("12-29-2026", "01001121826*", "Inspection call. Post on 12-29-2026. ");
const std::string kEarlier =
    quoted("12-30-2026", "01234122026*", "Inspection call. Post on 12-30-2026. ");
const std::string kSchedule = kLater + kOther + kEarlier;

// Permit 1234 closed (action 2) after a final inspection without violations, by inspector 01.
constexpr std::string_view kClosing = "0123412222640000201";

class ClosingReport : public ::testing::Test {
  protected:
    explicit ClosingReport(std::string_view status = "1") {
        prepareInspections(dir);
        PermitRecord permit = samplePermit();
        permit.permitStatus.set(status);
        storePermits(dir, {permit});
        dir.write("schedule.fil", kSchedule);
    }

    // Inspection menu R, the data string, "FINAL OK" as its notes and Y to save; then the keys.
    ReplayRun report(std::string_view data, std::string_view keys) const {
        return replay(dir,
                      "IR" + std::string(data) + "<Enter>FINAL OK<Enter>Y" + std::string(keys));
    }
    std::string history() const {
        return dir.exists(historyName("01234")) ? dir.read(historyName("01234")) : "";
    }
    std::string status() const { return storedPermit(dir, kSampleSlot).permitStatus.str(); }

    DataDir dir;
};

// The question in a title box on the menu's colours, its lines in red on white and its answers
// blinking.
ExpectedScreen cancelQuestion(std::string_view state, std::string_view count,
                              std::string_view cancel) {
    std::string top = std::string(15, ' ') + "╔";
    std::string bottom = std::string(15, ' ') + "╚";
    for (int i = 0; i < 48; ++i) {
        top += "═";
        bottom += "═";
    }
    const std::string sides = std::string(15, ' ') + "║" + std::string(48, ' ') + "║";
    const ExpectedScreen box{
        .text = numberedRows({{8, line({{30, "SCHEDULED INSPECTIONS"}})},
                              {9, top + "╗"},
                              {10, sides},
                              {11, sides},
                              {12, sides},
                              {13, sides},
                              {14, sides},
                              {15, bottom + "╝"}}),
    };
    return over(box,
                {{11, 20, state, 'P'},
                 {12, 20, count, 'P'},
                 {13, 20, cancel, 'P'},
                 {14, 37, "(Y / N)", 'E'}},
                {14, 44});
}

TEST_F(ClosingReport, AsksWhetherToCancelTheCallsStillScheduled) {
    const ReplayRun run = report(kClosing, "<snap>");
    EXPECT_TRUE(
        showsScreen(run.screen(1),
                    cancelQuestion("PERMIT 01234B IS NOW CLOSED.",
                                   "2 INSPECTIONS ARE STILL SCHEDULED FOR IT.", "CANCEL THEM ? ")));
    // The permit is closed and its report stored before the question.
    EXPECT_EQ(status(), "2");
    EXPECT_EQ(history(), quoted(kClosing, "FINAL OK"));
}

TEST_F(ClosingReport, YesCancelsEachOfThePermitsCallsAsAChangeOfItsOwn) {
    const ReplayRun run = report(kClosing, "Y<snap>Y");
    EXPECT_EQ(dir.read("schedule.fil"), kOther);
    // In the order of their due dates, dated the day they were cancelled.
    EXPECT_EQ(history(),
              quoted(kClosing, "FINAL OK") +
                  quoted("01234122226*", "Scheduled inspection of 12-30-2026 cancelled.") +
                  quoted("01234122226*", "Scheduled inspection of 01-04-2027 cancelled."));
    EXPECT_TRUE(shows(run.screen(1), {{12, 29, "INSPECTION REPORT ENTERED."}}));
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].entry.action, "inspection report");
    EXPECT_EQ(journal.entries[1].entry.action, "scheduled call cancelled");
    EXPECT_TRUE(journal.entries[1].done.has_value());
}

TEST_F(ClosingReport, NoKeepsTheCalls) {
    const ReplayRun run = report(kClosing, "N<snap>Y");
    EXPECT_EQ(dir.read("schedule.fil"), kSchedule);
    EXPECT_EQ(history(), quoted(kClosing, "FINAL OK"));
    EXPECT_TRUE(shows(run.screen(1), {{12, 29, "INSPECTION REPORT ENTERED."}}));
}

TEST_F(ClosingReport, TheCertificateWithoutViolationsAsksTooBeforeItIsOffered) {
    const ReplayRun run = report("0123412222640000301", "<snap>");
    EXPECT_TRUE(shows(run.screen(1), {{8, 30, "SCHEDULED INSPECTIONS"},
                                      {11, 20, "PERMIT 01234B NOW HAS ITS C OF O."}}));
}

// Reports that leave the permit open, or find it closed already, ask nothing.
TEST_F(ClosingReport, NoQuestionWhileThePermitStaysOpenOrWasClosedBefore) {
    const struct {
        std::string_view data;
        std::string_view keys;  // after the save
        std::string_view statusBefore;
    } cases[] = {
        {"0123412222640000101", "Y", "1"},   // action 1: open
        {"0123412222640000001", "Y", "1"},   // action 0: no change
        {"0123412222642000301", "NY", "1"},  // certificate refused: violations, stays open
        {"0123412222640000201", "Y", "2"},   // closed already
    };
    for (const auto& c : cases) {
        DataDir fresh;
        prepareInspections(fresh);
        PermitRecord permit = samplePermit();
        permit.permitStatus.set(c.statusBefore);
        storePermits(fresh, {permit});
        fresh.write("schedule.fil", kSchedule);
        const ReplayRun run = replay(
            fresh, "IR" + std::string(c.data) + "<Enter>FINAL OK<Enter>Y" + std::string(c.keys));
        for (const ScreenSnapshot& screen : run.screens) {
            EXPECT_FALSE(shows(screen, {{8, 30, "SCHEDULED INSPECTIONS"}})) << c.data;
        }
        EXPECT_EQ(fresh.read("schedule.fil"), kSchedule) << c.data;
    }
}

TEST(ClosingEdit, AnEditThatClosesThePermitAsksTooAndShowsThePermitAgain) {
    DataDir dir;
    prepareInspections(dir);
    dir.write("schedule.fil", kSchedule);
    // Item U, the status, set to 2 and saved.
    const ReplayRun run = replay(dir, "V1234<Enter>EU2<Enter>Y<snap>Y<snap>");
    EXPECT_TRUE(shows(run.screen(1), {{11, 20, "PERMIT 01234B IS NOW CLOSED."},
                                      {12, 20, "2 INSPECTIONS ARE STILL SCHEDULED FOR IT."}}));
    EXPECT_EQ(storedPermit(dir, kSampleSlot).permitStatus.str(), "2");
    EXPECT_EQ(dir.read("schedule.fil"), kOther);
    EXPECT_EQ(dir.read(historyName("01234")),
              quoted("01234122226*", "Scheduled inspection of 12-30-2026 cancelled.") +
                  quoted("01234122226*", "Scheduled inspection of 01-04-2027 cancelled."));
    // The permit's summary page again, with the view's keys.
    EXPECT_TRUE(shows(run.screen(2), {{1, 16, "BUILDING PERMIT DATA SUMMARY"},
                                      {25, 5, " V - VIEW ANOTHER   E - EDIT"}}));
}

}  // namespace
}  // namespace kv::test
