/*
 * Runs the scheduling of an inspection with scripted keys and checks the screen, the schedule file
 * and the permit's history file. The keys type a due date, then answer the save question; a
 * snapshot between the two catches the screen before anything is saved. A saved call is one quoted
 * line at the end of the schedule, and its text also goes into the history.
 */
#include "inspections/schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "inspection_screens.h"
#include "support/flow_run.h"
#include "support/inspection_data.h"

namespace kv::test {
namespace {

// Padded to 24 characters (7 blanks, 11 of text, 6 blanks), the width that withQuestion's cursor
// column counts on.
const std::string kSavePrompt = "       SAVE? (Y/N)      ";

class Scheduling : public ::testing::Test {
  protected:
    Scheduling() { prepareInspections(dir); }

    FlowRun schedule(std::string_view keys, ScheduleCaller caller,
                     const ScheduleRequest& request = {1234, "", ""}) const {
        return runFlow(dir, keys, [&](Context& ctx) {
            // The caller goes in twice, here and as an argument; the tests that look at returnCode
            // expect 0 once the flow is over.
            ctx.state.returnCode = static_cast<int>(caller);
            scheduleInspection(ctx, caller, request);
        });
    }
    // Reads the file of permit 1234 only. A missing file gives an empty string, so a comparison
    // fails on its text.
    std::string history() const {
        return dir.exists(historyName("01234")) ? dir.read(historyName("01234")) : "";
    }

    DataDir dir;
};

TEST_F(Scheduling, Screen) {
    EXPECT_TRUE(showsScreen(schedule("<snap>", ScheduleCaller::Request).screen(1), kScheduling));
}

// Today is 12-22-2026 on the test machine.
TEST_F(Scheduling, AcceptsDueDatesFromTodayThrough2099) {
    // The separators /, blank and . are taken and stored as hyphens. Months 00 and 13 and days 00
    // and 32 are refused, as are years of two or five digits and an empty entry.
    const struct {
        std::string_view typed;
        std::string_view stored;  // empty: refused, the screen drawn again
    } cases[] = {
        {"12-22-2026", "12-22-2026"},  // today
        {"12-21-2026", ""},            // yesterday
        {"13-01-2027", ""},
        {"02-32-2027", ""},
        {"00-10-2027", ""},
        {"06-00-2027", ""},
        {"01-01-2010", ""},
        {"12-31-2099", "12-31-2099"},
        {"01-01-2100", ""},
        {"12/29/2026", "12-29-2026"},
        {"12 29 2026", "12-29-2026"},
        {"12.29.2026", "12-29-2026"},
        {"12-29-26", ""},
        {"12-29-20266", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // The cases share one directory and entries are appended, so a call left by an earlier
        // case would spoil both the check for no file and the exact comparison.
        dir.remove("schedule.fil");
        // The snapshot comes before the Y, so it shows either the save question or the date asked
        // for again.
        const FlowRun run =
            schedule(std::string(c.typed) + "<Enter><snap>Y", ScheduleCaller::Reinspection);
        const ScreenSnapshot& after = run.screen(1);
        if (c.stored.empty()) {
            EXPECT_TRUE(showsScreen(after, kScheduling)) << c.typed;
            EXPECT_FALSE(dir.exists("schedule.fil")) << c.typed;
        } else {
            // The date stays on the screen as typed, slashes and all; only the stored one is
            // rewritten. The inner cursor does not matter, as withQuestion sets its own.
            EXPECT_TRUE(showsScreen(
                after, withQuestion(over(kScheduling, {{12, 49, c.typed, 'P'}}, kScheduling.cursor),
                                    kSavePrompt)))
                << c.typed;
            // The second field is the permit in five digits, then today's date: 01234 and 122226
            // for 12-22-2026.
            EXPECT_EQ(dir.read("schedule.fil"), quoted(c.stored, "01234122226*",
                                                       "Scheduled reinspection of violations for " +
                                                           std::string(c.stored) + ". "))
                << c.typed;
        }
    }
}

TEST_F(Scheduling, FromTheRequestWithPhoneAndComment) {
    const FlowRun run =
        schedule("12-29-2026<Enter>Y", ScheduleCaller::Request, {1234, "555-1234", "REAR DOOR"});
    // The phone sentence comes before the comment. Both files get this same text, but only the
    // schedule puts the due date in front.
    const std::string text =
        "Inspection call. Post on 12-29-2026. Call 555-1234 for appointment. REAR DOOR";
    EXPECT_EQ(dir.read("schedule.fil"), quoted("12-29-2026", "01234122226*", text));
    EXPECT_EQ(history(), quoted("01234122226*", text));
    EXPECT_EQ(run.state.returnCode, 0);
}

TEST_F(Scheduling, FromTheRequestWithoutPhoneOrComment) {
    schedule("01-04-2027<Enter>Y", ScheduleCaller::Request, {1001, "", ""});
    // Without a comment the text keeps the blank after its last sentence.
    const std::string text = "Inspection call. Post on 01-04-2027. ";
    EXPECT_EQ(dir.read("schedule.fil"), quoted("01-04-2027", "01001122226*", text));
    EXPECT_EQ(dir.read(historyName("01001")), quoted("01001122226*", text));
}

TEST_F(Scheduling, NewEntriesGoAtTheEnd) {
    const std::string before =
        quoted("01-01-2027", "00999121526*", "Inspection call. Post on 01-01-2027. ");
    dir.write("schedule.fil", before);
    schedule("01-04-2027<Enter>Y", ScheduleCaller::Reinspection);
    EXPECT_EQ(dir.read("schedule.fil"),
              before + quoted("01-04-2027", "01234122226*",
                              "Scheduled reinspection of violations for 01-04-2027. "));
}

TEST_F(Scheduling, NotSavedWritesNothing) {
    // The x is neither answer, and the N after it declines.
    const FlowRun run =
        schedule("12-29-2026<Enter>xN", ScheduleCaller::Request, {1234, "555-1234", ""});
    EXPECT_FALSE(run.returnedToMainLoop);
    EXPECT_EQ(run.state.returnCode, 0);
    EXPECT_FALSE(dir.exists("schedule.fil"));
    EXPECT_FALSE(dir.exists(historyName("01234")));
}

}  // namespace
}  // namespace kv::test
