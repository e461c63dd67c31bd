/*
 * Prints a permit's history with P from page 2 and compares the bytes sent to the printer, the
 * page shown afterwards and the handling of printer faults. The printout reads the history file
 * itself and covers all of it, whichever page is on the screen. What follows depends on the
 * listing: a history of one page is drawn again from the file, while after several pages the
 * current one stays and the page-full keys apply. Faults are injected through the replay options
 * with a code and a number of failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "entry/entry_fixtures.h"
#include "support/fault_screens.h"
#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

constexpr std::string_view CRLF = "\r\n";
const std::string M(10, ' ');  // the left margin of the test configuration

// A printer resource file whose lines name themselves.
std::string resourceLines() {
    std::string text;
    for (int n = 1; n <= 20; ++n) text += "{" + std::to_string(n) + "}\r\n";
    return text;
}

const std::string kNotes =
    "FOOTING DRAIN MISSING ON THE NORTH SIDE. REINSPECT AFTER THE CONTRACTOR HAS PUT IT IN.";

class PrintedHistory : public ::testing::Test {
  protected:
    // The directory needs its configuration when it is built, so a derived fixture passes its own
    // through this constructor.
    explicit PrintedHistory(const ConfigValues& config = {}) : dir(config) {
        prepareInspections(dir);
    }

    void writeHistory(const std::string& lines) const { dir.write(historyName("01234"), lines); }
    ReplayRun page2(std::string_view keys, ReplayOptions options = {}) const {
        return replay(dir, "V1234<Enter>B" + std::string(keys), std::move(options));
    }

    DataDir dir;
};

class PrintedHistoryWithResourceFile : public PrintedHistory {
  protected:
    // It has to be static: it is called to build the base class, before this object's own members
    // may be used.
    static ConfigValues config() {
        ConfigValues c;
        c.printerFile = "NAMED.PRS";
        return c;
    }
    PrintedHistoryWithResourceFile() : PrintedHistory(config()) {
        // The base constructor has already made the directory, so the file can be written here,
        // before any test starts the program.
        dir.write("NAMED.PRS", resourceLines());
    }
};

TEST_F(PrintedHistoryWithResourceFile, EveryKindOfEntryByteForByte) {
    // The entries come out in file order, not by date: the one from 12-22-96 stays third, after
    // two from 12-26.
    writeHistory(quoted("01234120126*", "Inspection call. ") +
                 quoted("01234120226*", std::string(61, 'A') + " B C") +
                 quoted("0123412229613212103", kNotes) +
                 quoted("0123401052740000303", "No comment.") + quoted("0123401062751115230", "x"));
    const ReplayRun run = page2("P<snap>");
    const std::string expected =
        "{2}{3}{1}{12}{9}\n\n\n\n" + M + "INSPECTION RECORD - BUILDING PERMIT NO. 01234\r\n\r\n" +
        M + " 1 ) 12-01-26  Inspection call. \r\n" +                             //
        M + " 2 ) 12-02-26  " + std::string(61, 'A') + "\r\n" + M + "B C\r\n" +  //
        M + " 3 ) 12-22-96  SITE INSP., ROUGH INSP. -  2  VIOLATION(S),  1  CORRECTION(S)\r\n" + M +
        "CORRECTION NOTICE LEFT ON SITE.  INSP. BY CARLA DIAZ\r\n" +  //
        M + "FOOTING DRAIN MISSING ON THE NORTH SIDE. REINSPECT AFTER THE CONTRACTOR HAS\r\n" + M +
        "PUT IT IN.\r\n" +
        // Action 3 prints nothing for the action.
        M + " 4 ) 01-05-27  FINAL INSP -  0  VIOLATION(S),  0  CORRECTION(S)\r\n" +  //
        M + "INSP. BY CARLA DIAZ\r\n" +                                              //
        M + "No comment.\r\n" +                                                      //
        M + " 5 ) 01-06-27  SEE NOTES, SITE INSP. -  1  VIOLATION(S),  1  CORRECTION(S)\r\n" + M +
        "SEE NOTE ON CORRECTION NOTICE.  PERMIT CLOSED.  INSP. BY \r\n" +  //
        M + "x\r\n" +                                                      //
        "\f{2}";
    EXPECT_EQ(run.printed, expected);
}

TEST_F(PrintedHistory, WithoutAHistoryFileSaysSo) {
    const ReplayRun run = page2("P<snap>");
    // The closing line is indented by ten more blanks beyond the margin. Without a named resource
    // file, nothing comes before the four line feeds.
    EXPECT_EQ(run.printed, "\n\n\n\n" + M + "INSPECTION RECORD - BUILDING PERMIT NO. 01234" +
                               std::string(CRLF) + std::string(CRLF) + M + std::string(10, ' ') +
                               "-----End of record-----" + std::string(CRLF) + "\f");
    EXPECT_EQ(run.screen(1).bytes(4, 32, 13), "END OF RECORD");
}

TEST_F(PrintedHistory, AfterASinglePageTheHistoryIsShownAgainFromTheTop) {
    writeHistory(quoted("01234120126*", "FIRST CALL"));
    // While page 2 waits, a second call lands in the history: the page shown after printing
    // reads the file afresh, and so did the printout.
    const ReplayRun run =
        replay(dir, "V1234<Enter>B<snap>P<snap>", {}, [&](const ScreenSnapshot& s) {
            // Snapshot 1 is taken before P is pressed, so the second call is in the file before
            // either the printout or the new page reads it.
            if (s.number == 1) {
                dir.write(historyName("01234"), quoted("01234120126*", "FIRST CALL") +
                                                    quoted("01234120226*", "SECOND CALL"));
            }
        });
    EXPECT_EQ(run.screen(1).bytes(5, 32, 13), "END OF RECORD");
    const ScreenSnapshot& after = run.screen(2);
    EXPECT_EQ(after.bytes(3, 1, 25), " 1 ) 12-01-26  FIRST CALL");
    EXPECT_EQ(after.bytes(5, 1, 26), " 2 ) 12-02-26  SECOND CALL");
    EXPECT_EQ(after.bytes(7, 32, 13), "END OF RECORD");
    EXPECT_NE(run.printed.find("SECOND CALL"), std::string::npos);
}

TEST_F(PrintedHistory, AfterSeveralPagesThePageFullKeysApply) {
    std::string history;
    for (int n = 1; n <= 10; ++n) {
        const std::string day = (n < 10 ? "0" : "") + std::to_string(n);
        history += quoted("0123412" + day + "26*", "CALL " + std::to_string(n));
    }
    writeHistory(history);
    // The first M leads to the last page, with call 10 alone. After printing, T is ignored, but M
    // is accepted although no entries remain.
    const ReplayRun run = page2("M<snap>P<snap>T<snap>M<snap>");
    const ScreenSnapshot& last = run.screen(1);
    EXPECT_EQ(last.bytes(3, 1, 6), " 10 ) ");
    EXPECT_EQ(run.screen(2).text, last.text);  // printing leaves the page as it is
    EXPECT_EQ(run.screen(3).text, last.text);  // and T is not one of those keys
    const ScreenSnapshot& next = run.screen(4);
    EXPECT_EQ(next.bytes(1, 4, 25), "PAGE 2 - PERMIT NO. 01234");
    // The extra page has its heading and then the end line on row 3, as nothing is listed before
    // it.
    EXPECT_EQ(next.bytes(3, 1, 44), std::string(31, ' ') + "END OF RECORD");
    EXPECT_EQ(next.bytes(25, 25, 32), "  P - PRINT  T - TOP  O - OVER  ");
    EXPECT_NE(run.printed.find(" 10 ) 12-10-26  CALL 10"), std::string::npos);
}

TEST_F(PrintedHistory, PrinterFaults) {
    // Codes 27 and 71 allow another try from the fault screen, while 25 goes to the error screen
    // and from there to the main menu.
    const struct {
        int code;
        bool faultScreen;  // else the generic error screen
    } cases[] = {{27, true}, {71, true}, {25, false}};
    for (const auto& c : cases) {
        ReplayOptions options;
        options.faultCode = c.code;
        // The fault occurs once, so the key pressed on the fault screen leads to a second try that
        // succeeds and prints the record.
        options.faultCount = 1;
        const ReplayRun run = page2("P<snap> <snap>", options);
        const ScreenSnapshot& fault = run.screen(1);
        if (c.faultScreen) {
            // In the colours of page 2.
            EXPECT_TRUE(showsScreen(fault, deviceFaultScreen('S'))) << c.code;
            EXPECT_EQ(run.screen(2).bytes(4, 32, 13), "END OF RECORD") << c.code;
            EXPECT_NE(run.printed.find("-----End of record-----"), std::string::npos) << c.code;
        } else {
            EXPECT_TRUE(showsScreen(fault, errorScreen(25, 4430, "DEVICE FAULT"))) << c.code;
            EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
            EXPECT_EQ(run.printed, "");
        }
    }
}

TEST_F(PrintedHistory, EscAtADeviceFaultGivesUpThePrintout) {
    ReplayOptions options;
    options.faultCode = 27;
    // With five failures a second try would fail too. Esc must therefore leave at the first fault,
    // go to the main menu and print nothing.
    options.faultCount = 5;
    const ReplayRun run = page2("P<Esc><snap>", options);
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    EXPECT_EQ(run.printed, "");
}

}  // namespace
}  // namespace kv::test
