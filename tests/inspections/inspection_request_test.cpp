// Inspection menu C, driven from the main menu: the permit by its number or by the owner's
// name, the phone and the comment, and the call posted or scheduled.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

constexpr std::string_view kListBar = "  S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU  ";
constexpr std::string_view kPermitBar =
    "  S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU   B - SEE BACK  ";
constexpr std::string_view kSavePrompt = "       SAVE? (Y/N)      ";
constexpr std::string_view kQuitPrompt = "       QUIT? (Y/N)      ";

bool showsPermitScreen(const ScreenSnapshot& s) {
    return s.bytes(9, 32, 18) == "INSPECTION REQUEST" &&
           s.bytes(11, 30, 16) == "PERMIT NUMBER ? " &&
           s.bytes(13, 28, 27) == "(ENTER BLANK, IF NOT KNOWN)";
}

bool showsPhoneScreen(const ScreenSnapshot& s) {
    return s.bytes(10, 15, 50) == "IF AN APPOINTMENT IS NECESSARY, GIVE PHONE NUMBER.";
}

bool showsInspectionMenu(const ScreenSnapshot& s) {
    return s.bytes(7, 32, 18) == " INSPECTION RECORD";
}

bool showsSummary(const ScreenSnapshot& s, std::string_view number, std::string_view bar,
                  int column) {
    return s.bytes(1, 10, 61) == "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO." +
                                     std::string(number) + "B   " &&
           s.bytes(25, column, static_cast<int>(bar.size())) == bar;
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
    return replay(dir, "IC" + std::string(keys), options);
}

class InspectionRequest : public ::testing::Test {
  protected:
    InspectionRequest() : dir(numberedFrom100()) { preparePermits(dir); }

    ReplayRun request(std::string_view keys, ReplayOptions options = {}) const {
        return test::request(dir, keys, options);
    }

    DataDir dir;
};

TEST_F(InspectionRequest, PermitScreenAndQInEitherCase) {
    const ReplayRun run = request("<snap>q<Enter><snap>CQ<Enter><snap>");
    const ScreenSnapshot& s = run.screen(1);
    EXPECT_TRUE(shows(s, {{9, 32, "INSPECTION REQUEST"},
                          {10, 21, "\xC9"},
                          {10, 60, "\xBB"},
                          {14, 21, "\xC8"},
                          {14, 60, "\xBC"},
                          {11, 30, "PERMIT NUMBER ? "},
                          {12, 46, "*****"},
                          {13, 28, "(ENTER BLANK, IF NOT KNOWN)"},
                          {25, 30, " Q - QUIT THIS SECTION "}}));
    EXPECT_EQ(s.attr(9, 32), 0x71);
    EXPECT_EQ(s.attr(11, 30), 0x74);
    EXPECT_EQ(s.attr(12, 46), 0x74);
    EXPECT_EQ(s.attr(13, 28), 0x74);
    EXPECT_EQ(s.attr(25, 30), 0x0F);
    EXPECT_EQ(s.border, 1);
    EXPECT_EQ(s.cursorRow, 11);
    EXPECT_EQ(s.cursorColumn, 46);
    EXPECT_TRUE(showsInspectionMenu(run.screen(2)));
    EXPECT_TRUE(showsInspectionMenu(run.screen(3)));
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
        EXPECT_EQ(run.screen(1).bytes(25, 29, 24), kSavePrompt) << c.typed;
        EXPECT_EQ(run.screen(1).attr(25, 29), 0x8F) << c.typed;
        EXPECT_EQ(run.screen(2).bytes(25, 29, 24), kQuitPrompt) << c.typed;
        EXPECT_EQ(run.screen(2).attr(25, 29), 0x8F) << c.typed;
        EXPECT_TRUE(showsInspectionMenu(run.screen(3))) << c.typed;
        EXPECT_EQ(fresh.read("INSPCALL.FIL"), c.line) << c.typed;
        EXPECT_EQ(fresh.read(c.history), c.line) << c.typed;
        // Nothing else is written: the due pass made the empty schedule file, and the run holds
        // the data directory's lock.
        std::set<std::string> added;
        for (const auto& [name, bytes] : fresh.contents()) {
            if (!before.count(name)) added.insert(name);
        }
        EXPECT_EQ(added, (std::set<std::string>{"INSPCALL.FIL", "KIVARO61.LCK",
                                                std::string(c.history), "schedule.fil"}))
            << c.typed;
    }
}

TEST_F(InspectionRequest, TwoRequestsInOneRunAreAppendedInTheirOrder) {
    const ReplayRun run =
        request("123<Enter><Enter>FIRST<Enter>PYN<snap>12345<Enter><Enter>SECOND<Enter>PYY");
    EXPECT_TRUE(showsPermitScreen(run.screen(1)));  // N at the quit prompt: the next request
    EXPECT_EQ(dir.read("INSPCALL.FIL"),
              "\"00123122226*\",\"Inspection call. FIRST\"\r\n"
              "\"12345122226*\",\"Inspection call. SECOND\"\r\n");
    EXPECT_EQ(dir.read("inspect.fil/00123"), "\"00123122226*\",\"Inspection call. FIRST\"\r\n");
    EXPECT_EQ(dir.read("inspect.fil/12345"), "\"12345122226*\",\"Inspection call. SECOND\"\r\n");
}

TEST_F(InspectionRequest, NAtTheSavePromptWritesNothing) {
    const ReplayRun run = request(
        "123<Enter>555-1234<Enter>REAR DOOR<Enter>P<snap>x<snap>n<snap>N<snap>Q<Enter><snap>");
    const ScreenSnapshot& save = run.screen(1);
    EXPECT_EQ(save.bytes(25, 29, 24), kSavePrompt);
    EXPECT_EQ(save.bytes(16, 28, 20), "P - POST IMMEDIATELY");  // over the post choice
    EXPECT_EQ(run.screen(2).text, save.text);                   // other keys are ignored
    EXPECT_EQ(run.screen(3).bytes(25, 29, 24), kQuitPrompt);
    EXPECT_TRUE(showsPermitScreen(run.screen(4)));
    EXPECT_TRUE(showsInspectionMenu(run.screen(5)));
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
        const ScreenSnapshot& refused = run.screen(1);
        EXPECT_EQ(refused.bytes(13, 14, 59), c.message) << c.typed;
        EXPECT_EQ(refused.bytes(14, 36, 5), "     ") << c.typed;
        EXPECT_EQ(refused.bytes(11, 30, 16), "PERMIT NUMBER ? ") << c.typed;
        EXPECT_TRUE(showsPermitScreen(run.screen(2))) << c.typed;
        EXPECT_EQ(run.screen(2).bytes(11, 46, 10), std::string(10, ' ')) << c.typed;
    }
    EXPECT_FALSE(dir.exists("INSPCALL.FIL"));
}

TEST_F(InspectionRequest, PhoneCommentAndPostScreens) {
    const ReplayRun run = request("123<Enter><snap>555-1234<Enter><snap>A, B<snap><Enter><snap>");
    const ScreenSnapshot& phone = run.screen(1);
    EXPECT_TRUE(shows(phone, {{8, 32, "INSPECTION REQUEST"},
                              {9, 11, "\xC9"},
                              {15, 70, "\xBC"},
                              {10, 15, "IF AN APPOINTMENT IS NECESSARY, GIVE PHONE NUMBER."},
                              {11, 27, "OTHERWISE, PRESS ENTER."},
                              {13, 23, "PHONE NUMBER ? "},
                              {14, 34, "    *** *** ****"}}));
    EXPECT_EQ(phone.attr(10, 15), 0x74);
    EXPECT_EQ(phone.attr(14, 38), 0x74);
    EXPECT_EQ(phone.cursorRow, 13);
    EXPECT_EQ(phone.cursorColumn, 38);
    const ScreenSnapshot& comment = run.screen(2);
    EXPECT_TRUE(shows(comment, {{9, 32, "INSPECTION REQUEST"},
                                {12, 24, "SHORT OPTIONAL COMMENT (OR BLANK)"},
                                {17, 1, std::string(80, '=')}}));
    EXPECT_EQ(comment.attr(12, 24), 0x74);
    EXPECT_EQ(comment.cursorRow, 16);
    EXPECT_EQ(comment.cursorColumn, 1);
    EXPECT_EQ(run.screen(3).bytes(16, 1, 4), "A, B");  // a comma does not end the line
    const ScreenSnapshot& post = run.screen(4);
    EXPECT_TRUE(shows(post, {{9, 32, "INSPECTION REQUEST"},
                             {10, 16, "\xC9"},
                             {14, 65, "\xBC"},
                             {12, 21, "POST IMMEDIATELY OR SCHEDULE FOR FUTURE ?"},
                             {16, 28, "P - POST IMMEDIATELY"},
                             {17, 28, "S - SCHEDULE FOR FUTURE"}}));
    EXPECT_EQ(post.attr(9, 32), 0x71);
    EXPECT_EQ(post.attr(17, 28), 0x74);
    EXPECT_EQ(post.border, 1);
}

TEST_F(InspectionRequest, ScheduledForLaterWithPhoneAndComment) {
    const ReplayRun run = request(
        "12345<Enter>555-1234<Enter>REAR DOOR<Enter><snap>x<snap>S<snap>12-29-2026<Enter>"
        "Y<snap>Y<snap>");
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);  // the post choice ignores other keys
    EXPECT_EQ(run.screen(3).bytes(9, 32, 19), "SCHEDULE INSPECTION");
    EXPECT_EQ(run.screen(4).bytes(25, 29, 24), kQuitPrompt);
    EXPECT_TRUE(showsInspectionMenu(run.screen(5)));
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
    const ScreenSnapshot& list = run.screen(1);
    EXPECT_EQ(list.bytes(2, 1, 18), " 12345   BOB JONES");
    EXPECT_EQ(list.bytes(25, 12, static_cast<int>(kListBar.size())), kListBar);
    EXPECT_EQ(list.attr(25, 12), 0x0F);
    EXPECT_TRUE(run.logged("beep"));
    EXPECT_TRUE(showsPhoneScreen(run.screen(2)));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"12345122226*\",\"Inspection call. \"\r\n");
    EXPECT_FALSE(dir.exists("~search.tmp"));
}

TEST_F(InspectionRequest, SeveralHitsOfferTheChoiceScreen) {
    const ReplayRun run =
        request(std::string(kSmiths) + "S<snap>99<Enter><snap>12344<Enter><snap>" +
                "<Enter><snap>" + std::string(kSmiths) + "S123<Enter><snap><Enter><Enter>PY");
    const ScreenSnapshot& choice = run.screen(1);
    EXPECT_EQ(choice.bytes(2, 1, 19), " 12342   JOHN SMITH");
    EXPECT_EQ(choice.bytes(3, 1, 18), " 12343   ANN SMITH");
    EXPECT_EQ(choice.bytes(4, 1, 70),
              "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 2 ) --------");
    EXPECT_EQ(row(choice, 18), std::string(80, ' '));
    EXPECT_EQ(row(choice, 19), line({{32, "INSPECTION REQUEST"}}));
    EXPECT_EQ(row(choice, 20), std::string(80, ' '));
    for (int column : {26, 40, 55}) {
        for (int r : {18, 19, 20}) EXPECT_EQ(choice.attr(r, column), 0x1F) << r << " " << column;
    }
    EXPECT_EQ(choice.attr(21, 26), 0x71);
    EXPECT_EQ(choice.bytes(23, 30, 16), "PERMIT NUMBER ? ");
    EXPECT_EQ(choice.bytes(24, 46, 5), "*****");
    EXPECT_EQ(choice.attr(23, 30), 0x74);
    EXPECT_EQ(choice.attr(24, 46), 0x74);
    EXPECT_EQ(choice.cursorRow, 23);
    EXPECT_EQ(choice.cursorColumn, 46);
    // Out of range, then not on file: the choice screen again.
    EXPECT_EQ(run.screen(2).text, choice.text);
    EXPECT_EQ(run.screen(3).text, choice.text);
    // An empty answer: the permit screen.
    EXPECT_TRUE(showsPermitScreen(run.screen(4)));
    // A permit on file is taken, listed or not.
    EXPECT_TRUE(showsPhoneScreen(run.screen(5)));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "\"00123122226*\",\"Inspection call. \"\r\n");
    EXPECT_FALSE(dir.exists("~search.tmp"));
}

// Among several hits, S takes the permit on view.
TEST_F(InspectionRequest, SAfterViewingTakesThePermitOnView) {
    const ReplayRun run =
        request(std::string(kSmiths) + "V12343<Enter><snap>v12342<Enter>S<snap><Enter><Enter>PY");
    const ScreenSnapshot& permit = run.screen(1);
    EXPECT_TRUE(showsSummary(permit, "12343", kPermitBar, 5));
    EXPECT_EQ(permit.bytes(10, 1, 13), "(J) ANN SMITH");
    EXPECT_EQ(permit.attr(10, 1), 0x30);
    EXPECT_EQ(permit.attr(25, 5), 0x0F);
    EXPECT_TRUE(showsPhoneScreen(run.screen(2)));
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
    EXPECT_EQ(run.screen(1).bytes(25, 12, static_cast<int>(kListBar.size())), kListBar);
    EXPECT_EQ(run.screen(1).bytes(2, 1, 19), " 12342   JOHN SMITH");  // B waits on the list
    const ScreenSnapshot& page = run.screen(2);
    EXPECT_EQ(row(page, 1), line({{1, "   PAGE 2 - PERMIT NO. 12342 --- INSPECTION RECORD ---"}}));
    EXPECT_EQ(row(page, 3), line({{1, " 1 ) 12-10-26  CALL 10"}}));
    EXPECT_EQ(row(page, 21), line({{35, "== MORE =="}}));
    EXPECT_TRUE(showsSummary(run.screen(3), "12342", kPermitBar, 5));
    EXPECT_EQ(row(run.screen(4), 3), line({{1, " 10 ) 12-19-26  CALL 19"}}));
    EXPECT_TRUE(showsSummary(run.screen(5), "12342", kPermitBar, 5));
    EXPECT_TRUE(showsScreen(run.screen(6), mainMenuScreen()));
    EXPECT_FALSE(dir.exists("~search.tmp"));
}

// returnCode 3 while page 2 of the request's list is open would bring a new permit's do-another
// screen after a fault screen left with Esc; the main menu comes instead.
TEST_F(InspectionRequest, APrinterFaultOnPageTwoEndsAtTheMainMenu) {
    ReplayOptions faulty;
    faulty.faultCode = 27;
    faulty.faultCount = 1;
    const ReplayRun run =
        request(std::string(kSmiths) + "V12342<Enter>BP<snap><Esc><snap>", faulty);
    EXPECT_EQ(run.screen(1).bytes(8, 33, 12), "DEVICE FAULT");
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
        EXPECT_FALSE(dir.exists("~search.tmp")) << c.what;
        EXPECT_FALSE(dir.exists("INSPCALL.FIL")) << c.what;
    }
}

}  // namespace
}  // namespace kv::test
