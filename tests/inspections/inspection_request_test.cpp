// Inspection menu C, driven from the main menu: the permit by its number or by the owner's
// name, the phone and the comment, and the call posted or scheduled.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "common/text.h"
#include "inspection_screens.h"
#include "support/fault_screens.h"
#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

constexpr std::string_view kPermitBar =
    "  S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  ";
constexpr std::string_view kSavePrompt = "       SAVE? (Y/N)      ";
constexpr std::string_view kQuitPrompt = "       QUIT? (Y/N)      ";

// A permit of the tests on the summary page with the bar of the request.
ExpectedScreen summaryOf(std::string_view number, std::string_view owner) {
    return sampleSummaryScreen(kPermitBar, 5, number, owner);
}

ConfigValues numberedFrom100() {
    ConfigValues c;
    c.firstPermitNumber = "100";
    return c;
}

// Permits numbered from 100: 123 far below the names searched, 12342 and 12343 owned by a
// SMITH, 12344 never written, 12345 the highest, owned by BOB JONES.
void preparePermits(const DataDir& dir) {
    for (const auto& [number, first, last] :
         {std::tuple{123, "JOHN", "SMITH"}, std::tuple{12342, "JOHN", "SMITH"},
          std::tuple{12343, "ANN", "SMITH"}, std::tuple{12345, "BOB", "JONES"}}) {
        PermitRecord permit = samplePermit();
        permit.permitNumber.set(std::to_string(100000 + number).substr(1));
        permit.owner.firstName.set(first);
        permit.owner.lastName.set(last);
        storeInSlot(dir, number - 99, permit);
    }
    dir.write("HINUM.SAV", "12345\r\n");
    writeInspectors(dir);
    makeHistoryFolder(dir);
}

// The request from the main menu's I and C, on its keys.
ReplayRun request(const DataDir& dir, std::string_view keys, ReplayOptions options = {}) {
    return replay(dir, "IC" + std::string(keys), std::move(options));
}

class InspectionRequest : public ::testing::Test {
  protected:
    InspectionRequest() : dir(numberedFrom100()) { preparePermits(dir); }

    ReplayRun request(std::string_view keys, ReplayOptions options = {}) const {
        return test::request(dir, keys, std::move(options));
    }

    DataDir dir;
};

TEST_F(InspectionRequest, PermitScreenAndQInEitherCase) {
    const ReplayRun run = request("<snap>q<Enter><snap>CQ<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kPermitScreen));
    EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen()));
    EXPECT_TRUE(showsScreen(run.screen(3), inspectionMenuScreen()));
}

// Posted on 12-22-2026, the test date: the call list and the permit's history get the same line,
// written out here by hand.
TEST(InspectionRequests, PostedCallsByteForByte) {
    const struct {
        std::string_view typed;
        std::string_view phone;
        std::string_view comment;
        std::string_view history;  // the history file it goes to
        std::string_view line;
    } cases[] = {
        {"123", "", "", "inspect.fil/00123", "\"00123122226*\",\"Inspection call. \"\r\n"},
        {"12345", "", "", "inspect.fil/12345", "\"12345122226*\",\"Inspection call. \"\r\n"},
        {"123", "", "REAR DOOR", "inspect.fil/00123",
         "\"00123122226*\",\"Inspection call. REAR DOOR\"\r\n"},
        {"12345", "555-1234", "", "inspect.fil/12345",
         "\"12345122226*\",\"Inspection call. Call 555-1234 for appointment. \"\r\n"},
        {"00123", "555-1234", "SIDE \"B\" DOOR, LEFT, BY 10", "inspect.fil/00123",
         "\"00123122226*\",\"Inspection call. Call 555-1234 for appointment. SIDE ~B~ DOOR, "
         "LEFT, BY 10\"\r\n"},
        // The number's value names the file, never the typed text.
        {"12345/../x", "", "", "inspect.fil/12345", "\"12345122226*\",\"Inspection call. \"\r\n"},
        {"123 45", "", "", "inspect.fil/12345", "\"12345122226*\",\"Inspection call. \"\r\n"},
        {"123.4", "", "", "inspect.fil/00123", "\"00123122226*\",\"Inspection call. \"\r\n"},
    };
    for (const auto& c : cases) {
        DataDir fresh(numberedFrom100());
        preparePermits(fresh);
        const auto before = fresh.contents();
        const ReplayRun run =
            request(fresh, std::string(c.typed) + "<Enter>" + std::string(c.phone) + "<Enter>" +
                               std::string(c.comment) + "<Enter>P<snap>Y<snap>Y<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), withQuestion(kPostChoice, kSavePrompt))) << c.typed;
        EXPECT_TRUE(showsScreen(run.screen(2), withQuestion(kPostChoice, kQuitPrompt))) << c.typed;
        EXPECT_TRUE(showsScreen(run.screen(3), inspectionMenuScreen())) << c.typed;
        EXPECT_EQ(fresh.read("INSPCALL.FIL"), c.line) << c.typed;
        EXPECT_EQ(fresh.read(c.history), c.line) << c.typed;
        // Nothing else is written: the due pass made the empty schedule file, the run holds
        // the data directory's lock, and the journal tells of the call.
        std::set<std::string> added;
        for (const auto& [name, bytes] : fresh.contents()) {
            if (!before.count(name)) added.insert(name);
        }
        EXPECT_EQ(added, (std::set<std::string>{"INSPCALL.FIL", "KIVARO61.JNL", "KIVARO61.LCK",
                                                std::string(c.history), "schedule.fil"}))
            << c.typed;
    }
}

TEST_F(InspectionRequest, TwoRequestsInOneRunAreAppendedInTheirOrder) {
    const ReplayRun run =
        request("123<Enter><Enter>FIRST<Enter>PYN<snap>12345<Enter><Enter>SECOND<Enter>PYY");
    EXPECT_TRUE(showsScreen(run.screen(1), kPermitScreen));  // N at the quit prompt: the next one
    EXPECT_EQ(dir.read("INSPCALL.FIL"),
              "\"00123122226*\",\"Inspection call. FIRST\"\r\n"
              "\"12345122226*\",\"Inspection call. SECOND\"\r\n");
    EXPECT_EQ(dir.read("inspect.fil/00123"), "\"00123122226*\",\"Inspection call. FIRST\"\r\n");
    EXPECT_EQ(dir.read("inspect.fil/12345"), "\"12345122226*\",\"Inspection call. SECOND\"\r\n");
}

TEST_F(InspectionRequest, NAtTheSavePromptWritesNothing) {
    const ReplayRun run = request(
        "123<Enter>555-1234<Enter>REAR DOOR<Enter>P<snap>x<snap>n<snap>N<snap>Q<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), withQuestion(kPostChoice, kSavePrompt)));
    EXPECT_TRUE(showsScreen(run.screen(2), withQuestion(kPostChoice, kSavePrompt)));  // ignored
    EXPECT_TRUE(showsScreen(run.screen(3), withQuestion(kPostChoice, kQuitPrompt)));
    EXPECT_TRUE(showsScreen(run.screen(4), kPermitScreen));
    EXPECT_TRUE(showsScreen(run.screen(5), inspectionMenuScreen()));
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
    EXPECT_FALSE(dir.exists("inspect.fil/00123"));
}

TEST_F(InspectionRequest, NumbersOutOfRangeOrNotOnFileAreRefused) {
    const struct {
        std::string_view typed;
        std::string_view message;
    } cases[] = {
        {"99", "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    "},
        {"12346", "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    "},
        {"ABC", "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    "},
        {"99.4", "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    "},
        {"12345.5", "PERMIT NUMBER OUT OF RANGE. PRESS ANY KEY TO TRY AGAIN.    "},
        {"12344", "PERMIT NUMBER NOT ON FILE. PRESS ANY KEY TO TRY AGAIN.     "},
        {"5000", "PERMIT NUMBER NOT ON FILE. PRESS ANY KEY TO TRY AGAIN.     "},
    };
    for (const auto& c : cases) {
        const ReplayRun run = request(std::string(c.typed) + "<Enter><snap>x<snap>");
        // The message over the box, in red on white, after the answer as typed.
        EXPECT_TRUE(showsScreen(
            run.screen(1),
            over(kPermitScreen,
                 {{11, 46, c.typed, 'P'}, {13, 14, c.message, 'P'}, {14, 36, "     ", 'P'}},
                 {14, 41})))
            << c.typed;
        EXPECT_TRUE(showsScreen(run.screen(2), kPermitScreen)) << c.typed;  // the answer gone
    }
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

TEST_F(InspectionRequest, PhoneCommentAndPostScreens) {
    const ReplayRun run = request("123<Enter><snap>555-1234<Enter><snap>A, B<snap><Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kPhoneScreen));
    EXPECT_TRUE(showsScreen(run.screen(2), kCommentScreen));
    // A comma does not end the line.
    EXPECT_TRUE(showsScreen(run.screen(3), over(kCommentScreen, {{16, 1, "A, B", 'P'}}, {16, 5})));
    EXPECT_TRUE(showsScreen(run.screen(4), kPostChoice));
}

TEST_F(InspectionRequest, ScheduledForLaterWithPhoneAndComment) {
    const ReplayRun run = request(
        "12345<Enter>555-1234<Enter>REAR DOOR<Enter><snap>x<snap>S<snap>12-29-2026<Enter>"
        "Y<snap>Y<snap>");
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);  // the post choice ignores other keys
    EXPECT_TRUE(showsScreen(run.screen(3), kScheduling));
    EXPECT_TRUE(showsScreen(
        run.screen(4),
        withQuestion(over(kScheduling, {{12, 49, "12-29-2026", 'P'}}, kScheduling.cursor),
                     kQuitPrompt)));
    EXPECT_TRUE(showsScreen(run.screen(5), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("schedule.fil"),
              "\"12-29-2026\",\"12345122226*\",\"Inspection call. Post on 12-29-2026. Call "
              "555-1234 for appointment. REAR DOOR\"\r\n");
    EXPECT_EQ(dir.read("inspect.fil/12345"),
              "\"12345122226*\",\"Inspection call. Post on 12-29-2026. Call 555-1234 for "
              "appointment. REAR DOOR\"\r\n");
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

TEST_F(InspectionRequest, ScheduleNotSavedWritesNothing) {
    const ReplayRun run = request("12345<Enter><Enter><Enter>S12-29-2026<Enter>N<snap>");
    EXPECT_EQ(run.screen(1).bytes(25, 29, 24), kQuitPrompt);
    EXPECT_EQ(dir.read("schedule.fil"), "");
    EXPECT_FALSE(dir.exists("inspect.fil/12345"));
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

// The name search for the last name "smith" from the permit screen finds 12342 and 12343.
constexpr std::string_view kSmiths = "<Enter><Enter>smith<Enter>";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

TEST_F(InspectionRequest, OneHitIsTakenWithS) {
    const ReplayRun run = request("<Enter><Enter>jones<Enter><snap>s<snap><Enter><Enter>PY");
    EXPECT_TRUE(showsScreen(run.screen(1), kJonesList));
    EXPECT_TRUE(run.logged("beep"));
    EXPECT_TRUE(showsScreen(run.screen(2), kPhoneScreen));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"12345122226*\",\"Inspection call. \"\r\n");
    EXPECT_FALSE(run.hasWorkFile("~search.tmp"));
}

TEST_F(InspectionRequest, SeveralHitsOfferTheChoiceScreen) {
    const ReplayRun run =
        request(std::string(kSmiths) + "S<snap>99<Enter><snap>12344<Enter><snap>" +
                "<Enter><snap>" + std::string(kSmiths) + "S123<Enter><snap><Enter><Enter>PY");
    // Out of range, then not on file: the choice screen again.
    for (std::size_t n : {1u, 2u, 3u}) EXPECT_TRUE(showsScreen(run.screen(n), kChoiceScreen)) << n;
    // An empty answer: the permit screen.
    EXPECT_TRUE(showsScreen(run.screen(4), kPermitScreen));
    // A permit on file is taken, listed or not.
    EXPECT_TRUE(showsScreen(run.screen(5), kPhoneScreen));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"00123122226*\",\"Inspection call. \"\r\n");
    EXPECT_FALSE(run.hasWorkFile("~search.tmp"));
}

// Among several hits, S takes the permit on view.
TEST_F(InspectionRequest, SAfterViewingTakesThePermitOnView) {
    const ReplayRun run =
        request(std::string(kSmiths) + "V12343<Enter><snap>v12342<Enter>S<snap><Enter><Enter>PY");
    EXPECT_TRUE(showsScreen(run.screen(1), summaryOf("12343", "ANN SMITH")));
    EXPECT_TRUE(showsScreen(run.screen(2), kPhoneScreen));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"12342122226*\",\"Inspection call. \"\r\n");
}

// Page 2 of a permit from the request's list, with ten calls: O at the MORE prompt and at the
// end comes back to the permit with the request's bar.
TEST_F(InspectionRequest, PageTwoFromTheListComesBackToThePermit) {
    std::string history;
    for (int n = 10; n <= 19; ++n) {
        history += "\"1234212" + std::to_string(n) + "26*\",\"CALL " + std::to_string(n) + "\"\r\n";
    }
    dir.write("inspect.fil/12342", history);
    const ReplayRun run =
        request(std::string(kSmiths) + "b<snap>V12342<Enter>B<snap>o<snap>BM<snap>O<snap>M<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kSmithList));  // B waits on the list
    const ScreenSnapshot& page = run.screen(2);
    EXPECT_EQ(row(page, 1), line({{1, "   PAGE 2 - PERMIT NO. 12342 --- INSPECTION RECORD ---"}}));
    EXPECT_EQ(row(page, 3), line({{1, " 1 ) 12-10-26  CALL 10"}}));
    EXPECT_EQ(row(page, 21), line({{35, "== MORE =="}}));
    EXPECT_TRUE(showsScreen(run.screen(3), summaryOf("12342", "JOHN SMITH")));
    EXPECT_EQ(row(run.screen(4), 3), line({{1, " 10 ) 12-19-26  CALL 19"}}));
    EXPECT_TRUE(showsScreen(run.screen(5), summaryOf("12342", "JOHN SMITH")));
    EXPECT_TRUE(showsScreen(run.screen(6), mainMenuScreen()));
    EXPECT_FALSE(run.hasWorkFile("~search.tmp"));
}

// returnCode 3 while page 2 of the request's list is open would bring a new permit's do-another
// screen after a fault screen left with Esc; the main menu comes instead.
TEST_F(InspectionRequest, APrinterFaultOnPageTwoEndsAtTheMainMenu) {
    ReplayOptions faulty;
    faulty.faultCode = 27;
    faulty.faultCount = 1;
    const ReplayRun run =
        request(std::string(kSmiths) + "V12342<Enter>BP<snap><Esc><snap>", faulty);
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('S')));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST_F(InspectionRequest, WaysBackToTheMainMenu) {
    const struct {
        std::string_view what;
        std::string_view keys;
    } cases[] = {
        {"both names blank", "<Enter><Enter><Enter><snap>"},
        {"no hit, then any key", "<Enter><Enter>nobody<Enter>x<snap>"},
        {"M on the list", "<Enter><Enter>smith<Enter>M<snap>"},
        {"M on a permit from the list", "<Enter><Enter>smith<Enter>V12343<Enter>m<snap>"},
    };
    for (const auto& c : cases) {
        const ReplayRun run = request(c.keys);
        EXPECT_TRUE(showsScreen(run.last(), mainMenuScreen())) << c.what;
        EXPECT_FALSE(run.hasWorkFile("~search.tmp")) << c.what;
        EXPECT_FALSE(dir.exists("INSPCALL.FIL")) << c.what;
    }
}

}  // namespace
}  // namespace kv::test
