#include "inspections/scheduled_list.h"

#include <gtest/gtest.h>

#include <string>

#include "support/expected_screen.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

// Four calls out of their due order; the first two are due on the same day, the last is for a
// number with no permit on file. None is due on the test day (12-22-2026), so the due pass of
// the inspection menu leaves them all.
const std::string kReinspection =
    quoted("01-04-2027", "01234121526*", "Scheduled reinspection of violations for 01-04-2027. ");
const std::string kRearDoor =
    quoted("12-29-2026", "01001121826*",
           "Inspection call. Post on 12-29-2026. Call 555-1234 for appointment. REAR DOOR");
const std::string kNoPermit =
    quoted("02-01-2027", "00999121826*", "Inspection call. Post on 02-01-2027. ");
const std::string kSameDay =
    quoted("12-29-2026", "01234122026*", "Inspection call. Post on 12-29-2026. ");
const std::string kHistoryBefore = quoted("01234122026*", "Inspection call. Post on 12-29-2026. ");

const std::string kCancelQuestion = "  CANCEL THE INSPECTION OF 12-29-2026 FOR 01234B ?  (Y/N)  ";

class ScheduledList : public ::testing::Test {
  protected:
    ScheduledList() {
        prepareInspections(dir);
        PermitRecord other = samplePermit();
        other.permitNumber.set("01001");
        other.owner.firstName.set("ANN");
        other.owner.lastName.set("JONES");
        other.streetNumber.set("12");
        other.streetName.set("MAIN ST");
        storePermits(dir, {other});
        dir.write("schedule.fil", kReinspection + kRearDoor + kNoPermit + kSameDay);
        dir.write(historyName("01234"), kHistoryBefore);
    }

    // Inspection menu S, then the keys.
    ReplayRun list(std::string_view keys,
                   const std::function<void(const ScreenSnapshot&)>& atSnapshot = {}) const {
        return replay(dir, "IS" + std::string(keys), {}, atSnapshot);
    }

    DataDir dir;
};

// The list by due date in black on cyan, each call's permit, due date and text (its further
// lines from the left edge), then its owner and site; the keys on row 25.
const ExpectedScreen kFourCalls{
    .text = R"(
                         --- SCHEDULED INSPECTIONS ---

 1 ) #01001  12-29-2026  Inspection call. Post on 12-29-2026. Call 555-1234
for appointment. REAR DOOR
     OWNER: ANN JONES   SITE: 12 MAIN ST

 2 ) #01234  12-29-2026  Inspection call. Post on 12-29-2026.
     OWNER: JOHN SMITH   SITE: 415 ELM STREET

 3 ) #01234  01-04-2027  Scheduled reinspection of violations for 01-04-2027.
     OWNER: JOHN SMITH   SITE: 415 ELM STREET

 4 ) #00999  02-01-2027  Inspection call. Post on 02-01-2027.
     NO PERMIT OF THIS NUMBER ON FILE








                               END OF RECORD

                 P - PRINT   C - CANCEL               E - EXIT
)",
    .roles = R"(
























               KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .role = 'S',
    .cursor = {25, 66},
};

TEST_F(ScheduledList, ListsTheCallsByDueDateWithTheirPermitsOwnerAndSite) {
    const ReplayRun run = list("<snap>E<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kFourCalls));
    // E leaves for the inspection menu; nothing was changed.
    EXPECT_TRUE(shows(run.screen(2), {{9, 30, "N - NOTE IN RECORD"}}));
    EXPECT_EQ(dir.read("schedule.fil"), kReinspection + kRearDoor + kNoPermit + kSameDay);
}

TEST_F(ScheduledList, ACancelledCallLeavesTheScheduleAndTheHistorySaysSo) {
    const ReplayRun run = list("C2<Enter><snap>Y<snap>E");
    // The number typed after the prompt on row 24, the question blinking on row 25 over the keys.
    const int column = 41 - static_cast<int>(kCancelQuestion.size()) / 2;
    EXPECT_TRUE(showsScreen(run.screen(1),
                            over(kFourCalls,
                                 {{24, 1, "CANCEL WHICH CALL (1 TO 4, ENTER FOR NONE)? 2", 'S'},
                                  {25, column, kCancelQuestion, 'A'}},
                                 {25, column + static_cast<int>(kCancelQuestion.size())})));
    // The other three keep their order and their bytes.
    EXPECT_EQ(dir.read("schedule.fil"), kReinspection + kRearDoor + kNoPermit);
    EXPECT_EQ(
        dir.read(historyName("01234")),
        kHistoryBefore + quoted("01234122226*", "Scheduled inspection of 12-29-2026 cancelled."));
    // The list read again.
    EXPECT_TRUE(shows(
        run.screen(2),
        {{7, 1, " 2 ) #01234  01-04-2027  Scheduled reinspection of violations for 01-04-2027."}}));
    EXPECT_TRUE(shows(run.screen(2),
                      {{10, 1, " 3 ) #00999  02-01-2027  Inspection call. Post on 02-01-2027."}}));
    // One change of both files, marked done.
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].entry.action, "scheduled call cancelled");
    EXPECT_EQ(journal.entries[0].entry.permit, 1234);
    EXPECT_TRUE(journal.entries[0].done.has_value());
}

// A call for a number with no permit on file leaves the schedule; no history file is made for it.
TEST_F(ScheduledList, ACallOfNoPermitOnFileIsCancelledWithoutAHistoryLine) {
    list("C4<Enter>YE");
    EXPECT_EQ(dir.read("schedule.fil"), kReinspection + kRearDoor + kSameDay);
    EXPECT_FALSE(dir.exists(historyName("00999")));
    EXPECT_EQ(journalOf(dir).entries.size(), 1u);
}

TEST_F(ScheduledList, NothingIsCancelledWithoutAYesForACallOfThePage) {
    const std::string_view keyCases[] = {
        "C2<Enter>N",  // the question answered no
        "C<Enter>",    // no number
        "C5<Enter>",   // no call of that number
        "C0<Enter>",  "C2A<Enter>",
    };
    for (const std::string_view keys : keyCases) {
        const ReplayRun run = list(std::string(keys) + "<snap>");
        EXPECT_TRUE(showsScreen(run.last(), kFourCalls)) << keys;
        EXPECT_EQ(dir.read("schedule.fil"), kReinspection + kRearDoor + kNoPermit + kSameDay)
            << keys;
        EXPECT_EQ(dir.read(historyName("01234")), kHistoryBefore) << keys;
    }
}

TEST_F(ScheduledList, ACallTakenOutMeanwhileIsNotCancelledAgain) {
    // At the question, another terminal's due pass moves the call to the call list.
    int snaps = 0;
    const ReplayRun run = list("C2<Enter><snap>Y<snap> <snap>", [&](const ScreenSnapshot&) {
        if (++snaps == 1) dir.write("schedule.fil", kReinspection + kRearDoor + kNoPermit);
    });
    EXPECT_TRUE(
        shows(run.screen(2),
              {{11, 14, "THE INSPECTION OF 12-29-2026 FOR 01234B IS NO LONGER SCHEDULED:"}}));
    EXPECT_EQ(dir.read(historyName("01234")), kHistoryBefore);
    EXPECT_TRUE(journalOf(dir).entries.empty());
    // A key, and the list as it stands now.
    EXPECT_TRUE(shows(run.screen(3),
                      {{10, 1, " 3 ) #00999  02-01-2027  Inspection call. Post on 02-01-2027."}}));
}

TEST_F(ScheduledList, PrintsTheWholeListAsOnePrintout) {
    const ReplayRun run = list("P<snap>");
    const std::string M(10, ' ');
    const std::string owner = M + "     OWNER: JOHN SMITH   SITE: 415 ELM STREET\r\n";
    EXPECT_EQ(run.printed,
              "\n\n\n\n" + M + "SCHEDULED INSPECTIONS AS OF 12-22-2026\r\n\r\n" + M +
                  " 1 ) #01001  12-29-2026  Inspection call. Post on 12-29-2026. Call 555-1234 "
                  "for\r\n" +
                  M + "appointment. REAR DOOR\r\n" + M +
                  "     OWNER: ANN JONES   SITE: 12 MAIN ST\r\n\r\n" + M +
                  " 2 ) #01234  12-29-2026  Inspection call. Post on 12-29-2026. \r\n" + owner +
                  "\r\n" + M +
                  " 3 ) #01234  01-04-2027  Scheduled reinspection of violations for "
                  "01-04-2027. \r\n" +
                  owner + "\r\n" + M +
                  " 4 ) #00999  02-01-2027  Inspection call. Post on 02-01-2027. \r\n" + M +
                  "     NO PERMIT OF THIS NUMBER ON FILE\r\n\r\n" + M +
                  "4 INSPECTIONS SCHEDULED\r\n\f");
    // The same page again.
    EXPECT_TRUE(shows(run.last(), {{3, 1, " 1 ) #01001  12-29-2026  "}}));
}

TEST_F(ScheduledList, PagesOfSevenShortCalls) {
    std::string schedule;
    for (int day = 10; day < 25; ++day) {
        schedule += quoted("01-" + std::to_string(day) + "-2027", "01234122026*", "CALL");
    }
    dir.write("schedule.fil", schedule);
    const ReplayRun run = list("<snap>M<snap>M<snap>T<snap>");
    const auto first = [&](std::size_t n, std::string_view text) {
        return shows(run.screen(n), {{3, 1, text}});
    };
    EXPECT_TRUE(first(1, " 1 ) #01234  01-10-2027"));
    EXPECT_TRUE(shows(run.screen(1), {{21, 1, " 7 ) #01234  01-16-2027"}}));
    EXPECT_TRUE(shows(run.screen(1), {{23, 35, "== MORE =="}}));
    EXPECT_TRUE(shows(run.screen(1), {{25, 43, "M - MORE"}}));
    EXPECT_TRUE(first(2, " 8 ) #01234  01-17-2027"));
    EXPECT_TRUE(first(3, " 15 ) #01234  01-24-2027"));
    EXPECT_TRUE(shows(run.screen(3), {{23, 32, "END OF RECORD"}}));
    EXPECT_TRUE(shows(run.screen(3), {{25, 43, "T - TOP"}}));
    EXPECT_TRUE(first(4, " 1 ) #01234  01-10-2027"));
}

TEST_F(ScheduledList, AnEmptyScheduleSaysSo) {
    dir.remove("schedule.fil");
    const ReplayRun run = list("<snap> <snap>");
    EXPECT_TRUE(shows(run.screen(1), {{3, 26, "NO INSPECTIONS ARE SCHEDULED."}}));
    EXPECT_TRUE(shows(run.screen(1), {{25, 28, " PRESS ANY KEY TO EXIT "}}));
    EXPECT_TRUE(shows(run.screen(2), {{9, 30, "N - NOTE IN RECORD"}}));
}

}  // namespace
}  // namespace kv::test
