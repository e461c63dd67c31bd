#include "inspections/due_pass.h"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "support/flow_terminal.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// A scheduled call for permit 1234, scheduled on 12-01-26, due on the date.
std::string scheduled(std::string_view due) {
    return quoted(due, "01234120126*", "Inspection call. Post on " + std::string(due) + ". ");
}
std::string moved(std::string_view due) {
    return quoted("01234120126*", "Inspection call. Post on " + std::string(due) + ". ");
}

class DuePass : public ::testing::Test {
  protected:
    DuePass() { prepareInspections(dir); }
    DataDir dir;
};

// Today is 12-22-2026 on the test machine.
TEST_F(DuePass, MovesTheCallsThatAreDueAndKeepsTheOthersInOrder) {
    dir.write("INSPCALL.FIL", quoted("01000121026*", "Inspection call. "));
    dir.write("schedule.fil",
              scheduled("12-30-2026") + scheduled("12-22-2026") + scheduled("01-15-2027"));
    EXPECT_TRUE(showsScreen(replay(dir, "I<snap>").screen(1), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("INSPCALL.FIL"),
              quoted("01000121026*", "Inspection call. ") + moved("12-22-2026"));
    EXPECT_EQ(dir.read("schedule.fil"), scheduled("12-30-2026") + scheduled("01-15-2027"));
}

// Three terminals enter the inspection menu at once: each due call is moved once, by one of them,
// in one journalled change; the others find nothing due.
TEST_F(DuePass, ThreeTerminalsAtOnceMoveEachDueCallOnce) {
    std::string schedule;
    std::string due;
    std::string later;
    for (int n = 0; n < 40; ++n) {
        const std::string text = "Inspection call " + std::to_string(n) + ". ";
        if (n % 4 == 0) {
            later += quoted("01-15-2027", "01234120126*", text);
            schedule += quoted("01-15-2027", "01234120126*", text);
        } else {
            due += quoted("01234120126*", text);
            schedule += quoted("12-0" + std::to_string(1 + n % 9) + "-2026", "01234120126*", text);
        }
    }
    dir.write("schedule.fil", schedule);
    std::latch start(3);
    std::vector<std::thread> terminals;
    for (int t = 0; t < 3; ++t) {
        terminals.emplace_back([&, t] {
            FlowTerminal terminal(dir, "terminal" + std::to_string(t));
            start.arrive_and_wait();
            terminal.run([](Context& ctx) { duePass(ctx); });
        });
    }
    for (std::thread& terminal : terminals) terminal.join();
    EXPECT_EQ(dir.read("INSPCALL.FIL"), due);
    EXPECT_EQ(dir.read("schedule.fil"), later);
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].entry.action, "due pass");
    EXPECT_TRUE(journal.entries[0].done);
}

TEST_F(DuePass, CallsDueSince1995Move) {
    dir.write("schedule.fil", scheduled("06-01-1994") + scheduled("01-01-1995") +
                                  scheduled("12-31-1994") + scheduled("11-30-2026") +
                                  scheduled("12-23-2026"));
    replay(dir, "I");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), moved("01-01-1995") + moved("11-30-2026"));
    EXPECT_EQ(dir.read("schedule.fil"),
              scheduled("06-01-1994") + scheduled("12-31-1994") + scheduled("12-23-2026"));
}

TEST_F(DuePass, WithoutAScheduleFileOneIsCreatedEmpty) {
    EXPECT_TRUE(showsScreen(replay(dir, "I<snap>").screen(1), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("schedule.fil"), "");
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

TEST_F(DuePass, NothingDueLeavesBothFilesAsTheyWere) {
    const std::string schedule = scheduled("12-23-2026") + scheduled("06-01-1994");
    dir.write("schedule.fil", schedule);
    replay(dir, "I");
    EXPECT_EQ(dir.read("schedule.fil"), schedule);
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

TEST_F(DuePass, DamagedLinesStayWhereTheyAre) {
    const std::string damaged =
        "\"12-01-2026\",\"01234120126*\"\r\n"  // no call text
        "\"12-01-2026\r\n"                     // cut short
        "GARBAGE\n";                           // no quotes, LF alone
    dir.write("schedule.fil",
              damaged + scheduled("12-02-2026") + "\"12-03-2026\",\"01234120126*\",\"CUT SHO");
    replay(dir, "I");
    // The last line lacks its closing quote and line end: its call text is read as far as it
    // goes, and it is due.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), moved("12-02-2026") + quoted("01234120126*", "CUT SHO"));
    EXPECT_EQ(dir.read("schedule.fil"),
              "\"12-01-2026\",\"01234120126*\"\r\n"
              "\"12-01-2026\r\n"
              "GARBAGE\r\n");
}

// The pass runs when the menu is entered from the main menu, not when a choice of the menu
// comes back to it.
TEST_F(DuePass, ADueDateOfTodayReachesTheCallListAtTheNextEntryFromTheMainMenu) {
    std::vector<std::string> callList;  // the call list at each snapshot
    const auto look = [&](const ScreenSnapshot&) {
        callList.push_back(dir.exists("INSPCALL.FIL") ? dir.read("INSPCALL.FIL") : "(none)");
    };
    // A report with a violation, its reinspection scheduled for today; back at the menu, V and
    // back; then Q to the main menu and I again.
    replay(dir,
           "IR0123412229610100003<Enter><Enter>YY12-22-2026<Enter>YY<snap>V <snap>"
           "Q<snap>I<snap>",
           {}, look);
    const std::string call = quoted("01234122226*",
                                    "Scheduled reinspection of violations for "
                                    "12-22-2026. ");
    ASSERT_EQ(callList.size(), 5u);  // and the last when the keys have run out
    EXPECT_EQ(callList[0], "(none)");
    EXPECT_EQ(callList[1], "");  // the view creates the call list
    EXPECT_EQ(callList[2], "");
    EXPECT_EQ(callList[3], call);
    EXPECT_EQ(dir.read("schedule.fil"), "");
}

}  // namespace
}  // namespace kv::test
