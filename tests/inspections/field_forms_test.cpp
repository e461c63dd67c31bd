/*
 * Replays the printing of the field inspection forms and compares the printer output byte for
 * byte, along with the screens and what is left in INSPCALL.FIL. The expected output is put
 * together from sampleForm() for a permit on file and a one-line page for a permit that does not
 * exist. The rule behind most checks is that a call leaves the list only once its page has been
 * printed: quitting, giving up at a fault or a call arriving meanwhile must not lose one. The
 * fixture's print() supplies the keys that lead from the main menu to the forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "entry/entry_fixtures.h"
#include "inspections/inspection_request.h"
#include "support/fault_screens.h"
#include "support/flow_terminal.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

constexpr std::string_view CRLF = "\r\n";
const std::string M(10, ' ');  // the left margin of the test configuration
const std::string kPeriods(79, '.');
// Bare line feeds, without carriage returns. They open each printed page and also leave the
// writing space under NOTES.
const std::string kSixFeeds = "\n\n\n\n\n\n";

// margin, text, line end
std::string L(std::string_view text) {
    return M + std::string(text) + std::string(CRLF);
}

// The form of the sample permit 1234, as the field inspection form table lays it out, with the
// printer lines 12 and 13 given and the history section given.
std::string sampleForm(std::string_view headingOn, std::string_view headingOff,
                       std::string_view history) {
    // Drawn above and below the row of boxes that holds the permit number, so its plus signs must
    // line up with the bars of that row.
    const std::string edge =
        "+-----+---+---+---+     +--+--+     +--+--+         "
        "+--+        +--+     +--+--+";
    // headingOn comes after the margin, while headingOff comes after the heading's line end, at
    // the start of a line that has no margin. The form ends with a form feed straight after the
    // last line end.
    return M + std::string(headingOn) + "FIELD INSPECTION FORM\r\n" + std::string(headingOff) +
           "\r\n" + L("PERMIT NO. 01234B  ----  415 ELM STREET") + L(kPeriods) +
           L("USE GROUP R3, CONST. TYPE 5B, TYPE OF IMPROVEMENT 1 ") +
           L("OWNER: JOHN SMITH, 415 ELM STREET, SPRINGFIELD, IL 62701     ") +
           L("APPLICANT: MARY ANN JONES, 22 OAK AVENUE, SOUTH SPRINGFIELD HILLS, IL 62703-1234") +
           L("IDENT.1 - 12-34-567-890          IDENT.2 - LOT 5 BLOCK 2       ") +
           L(field("NEW HOUSE WITH ATTACHED GARAGE", 78)) + L(std::string(78, ' ')) + L(kPeriods) +
           L("INSPECTION REPORT:                   V   C          ") + L(edge) +
           L("|01234|   |   |   |     |  |  |     |  |  |         "
             "|  |        |  |     |  |  |") +
           L(edge) +
           L("PERMIT    DATE          REASON    VIOLATIONS/      N"
             "OTICE      STATUS     INSP.") +
           L("       (MO-DY-YR)       |         CORRECTIONS        |              |") +
           L("                     1-Site insp.              0-No entry          0-No change") +
           L("                     2-Fdn. insp.              1-Verbal            1-Open") +
           L("                     3-Rough                   2-Left on job       2-Close") +
           L("                     4-Final                   3-Given to worker   3-C of O") +
           L("                     5-See note                4-Mail") +
           L("                                               5-See note") + L("NOTES:") +
           kSixFeeds + L(kPeriods) + L("INSPECTION FILE  --  PERMIT NO.01234B") +
           std::string(history) + L("END OF FILE") + L(kPeriods) + "\f";
}

// Stands in the history section when the permit has no history file. The END OF FILE line still
// follows it.
const std::string kNoHistory = L(std::string(10, ' ') + "-----End of record-----");

// The first screen of the forms print: its title box and what it says of the calls on file.
const ExpectedScreen kOneCallToPrint{
    .text = R"(








                             PRINT INSPECTION FORMS
          ╔══════════════════════════════════════════════════════════╗
          ║     1 REQUESTS FOR INSPECTION. HIT ANY KEY TO PRINT.     ║
          ║                                                          ║
          ║                (Q - QUIT THIS SECTION)                   ║
          ╚══════════════════════════════════════════════════════════╝
)",
    .roles = R"(










               PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

                           PPPPPPPPPPPPPPPPPPPPPPP.
)",
    .cursor = {13, 51},
};

// Expected both when the call list is missing and when it holds nothing but an empty line.
const ExpectedScreen kNoCallToPrint{
    .text = R"(








                             PRINT INSPECTION FORMS
          ╔══════════════════════════════════════════════════════════╗
          ║           NO REQUESTS FOR INSPECTION ON FILE.            ║
          ║                                                          ║
          ║                   PRESS ANY KEY....                      ║
          ╚══════════════════════════════════════════════════════════╝
)",
    .roles = R"(










                      PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

                              PPPPPPPPPPPPPPPPP.
)",
    .cursor = {13, 48},
};

// A full form and a "does not exist" page both end in one form feed, so this is the number of
// pages printed.
long formFeeds(const std::string& printed) {
    return std::count(printed.begin(), printed.end(), '\f');
}

class FieldForms : public ::testing::Test {
  protected:
    // Takes a configuration so that a derived fixture can name a printer file before the data
    // directory is set up.
    explicit FieldForms(const ConfigValues& config = {}) : dir(config) { prepareInspections(dir); }
    ReplayRun print(std::string_view keys, ReplayOptions options = {}) const {
        return replay(dir, "IP" + std::string(keys), std::move(options));
    }
    DataDir dir;
};

TEST_F(FieldForms, OneCallWithItsPermitsHistory) {
    const std::string calls = quoted("01234122226*", "Inspection call. ");
    dir.write("INSPCALL.FIL", calls);
    // The history holds a call, a report and the call now being printed, which therefore appears
    // as entry 3 of its own form. The report's key has further digits after the date 122126 in
    // place of the star; the form spells them out in words and gives the violation text a line of
    // its own.
    dir.write(historyName("01234"), quoted("01234122026*", "Inspection call. ") +
                                        quoted("0123412212610212103", "FOOTING DRAIN MISSING") +
                                        calls);
    const ReplayRun run = print("<snap>x<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kOneCallToPrint));

    const std::string history =
        L(" 1 ) 12-20-26  Inspection call. ") +
        L(" 2 ) 12-21-26  SITE INSP. -  2  VIOLATION(S),  1  CORRECTION(S)") +
        L("CORRECTION NOTICE LEFT ON SITE.  INSP. BY CARLA DIAZ") + L("FOOTING DRAIN MISSING") +
        L(" 3 ) 12-22-26  Inspection call. ");
    EXPECT_EQ(run.printed, kSixFeeds + sampleForm("", "", history));
    // Printing empties the file but does not remove it.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "");
    EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen()));
}

TEST_F(FieldForms, CallsWhosePermitDoesNotExist) {
    // A permit's slot is its number less 999: 1100 - 999 = 101 and 1010 - 999 = 11. The record put
    // in slot 101 carries the number 01234, so a filled slot is not enough; the number in it must
    // match the call's.
    PermitRecord other = samplePermit();
    other.permitNumber.set("01234");
    storeInSlot(dir, 101, other);                 // the slot of 1100 holds another number
    storeInSlot(dir, 11, PermitRecord::blank());  // 1010, deleted
    dir.write("INSPCALL.FIL",
              quoted("00999122226*", "BELOW THE RANGE") + quoted("01010122226*", "DELETED") +
                  quoted("01100122226*", "ANOTHER NUMBER") +
                  quoted("01235122226*", "ABOVE THE HIGHEST") + quoted("01234122226*", "ON FILE"));
    const ReplayRun run = print("x");
    // The pages come in the order of the calls, and a missing permit does not stop the run: the
    // fifth call still gets its full form.
    EXPECT_EQ(run.printed, kSixFeeds + M + "PERMIT #00999B DOES NOT EXIST.\f" +      //
                               kSixFeeds + M + "PERMIT #01010B DOES NOT EXIST.\f" +  //
                               kSixFeeds + M + "PERMIT #01100B DOES NOT EXIST.\f" +  //
                               kSixFeeds + M + "PERMIT #01235B DOES NOT EXIST.\f" +  //
                               kSixFeeds + sampleForm("", "", kNoHistory));
    // Calls without a permit are taken off the list as well, since their page has been printed.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "");
}

class FieldFormsWithResourceFile : public FieldForms {
  protected:
    // Static because it is called for the base class's constructor argument, before this object's
    // own part exists.
    static ConfigValues config() {
        ConfigValues c;
        c.printerFile = "NAMED.PRS";
        return c;
    }
    FieldFormsWithResourceFile() : FieldForms(config()) {
        std::string lines;
        // Each line holds its own number in braces, so the printed output shows which line was
        // sent and where.
        for (int n = 1; n <= 20; ++n) lines += "{" + std::to_string(n) + "}\r\n";
        dir.write("NAMED.PRS", lines);
    }
};

TEST_F(FieldFormsWithResourceFile, EveryPageOpensWithThePrinterLines) {
    dir.write("INSPCALL.FIL", quoted("01234122226*", "ON FILE") + quoted("00999122226*", "NOT"));
    const ReplayRun run = print("x");
    EXPECT_EQ(run.printed, "{2}{3}{1}" + kSixFeeds + sampleForm("{12}", "{13}", kNoHistory) +
                               "{2}{3}{1}" + kSixFeeds + M + "PERMIT #00999B DOES NOT EXIST.\f");
}

TEST_F(FieldForms, QOrEscLeavesTheCallListWhole) {
    const std::string calls = quoted("01234122226*", "ON FILE");
    dir.write("INSPCALL.FIL", calls);
    // The three runs share one directory and the list is not written again, so each run also
    // depends on the one before having left it whole.
    for (const std::string_view key : {"Q", "q", "<Esc>"}) {
        const ReplayRun run = print(std::string(key) + "<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), inspectionMenuScreen())) << key;
        EXPECT_EQ(run.printed, "") << key;
        EXPECT_EQ(dir.read("INSPCALL.FIL"), calls) << key;
    }
}

TEST_F(FieldForms, NoCalls) {
    for (const bool present : {true, false}) {
        if (present) {
            dir.write("INSPCALL.FIL", "\r\n");  // a line that holds no call
        } else {
            // The round before left the file in place, so it must go for this one. The print then
            // creates it empty, whereas a file holding only an empty line stays as it was.
            dir.remove("INSPCALL.FIL");
        }
        const ReplayRun run = print("<snap>x<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), kNoCallToPrint)) << present;
        EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen())) << present;
        EXPECT_EQ(run.printed, "") << present;
        EXPECT_EQ(dir.read("INSPCALL.FIL"), present ? "\r\n" : "") << present;
    }
}

TEST_F(FieldForms, PrinterFaults) {
    const std::string calls = quoted("00999122226*", "NOT ON FILE");
    const std::string page = kSixFeeds + M + "PERMIT #00999B DOES NOT EXIST.\f";
    ReplayOptions options;
    options.faultCount = 1;
    // After either code a key press tries again. The output must equal a single page, so the retry
    // neither repeats nor drops any part of it, and the list is emptied as after a print without
    // faults.
    for (const int code : {27, 71}) {
        dir.write("INSPCALL.FIL", calls);
        options.faultCode = code;
        const ReplayRun run = print("x<snap> <snap>", options);
        // In the colours in effect.
        EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('P'))) << code;
        EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen())) << code;
        EXPECT_EQ(run.printed, page) << code;
        EXPECT_EQ(dir.read("INSPCALL.FIL"), "") << code;
    }

    dir.write("INSPCALL.FIL", calls);
    // This code gets the general error screen instead of the printer's own. The key press then
    // leads to the main menu, with nothing printed and the call kept.
    options.faultCode = 25;
    const ReplayRun generic = print("x<snap> <snap>", options);
    EXPECT_TRUE(showsScreen(generic.screen(1), errorScreen(25, 4550, "DEVICE FAULT")));
    EXPECT_TRUE(showsScreen(generic.screen(2), mainMenuScreen()));
    EXPECT_EQ(generic.printed, "");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), calls);

    options.faultCode = 27;
    options.faultCount = 3;
    // Esc at the fault screen gives up instead of trying again. It leads to the main menu, not the
    // inspection menu, and the call stays for a later print.
    const ReplayRun givenUp = print("x<Esc><snap>", options);
    EXPECT_TRUE(showsScreen(givenUp.screen(1), mainMenuScreen()));
    EXPECT_EQ(givenUp.printed, "");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), calls);
}

// While the forms wait at a printer out of paper, another terminal takes a call: the call list
// loses the printed calls and keeps that one.
TEST_F(FieldForms, ACallTakenOnAnotherTerminalWhileTheFormsPrintIsKept) {
    const std::string printed =
        quoted("00999122226*", "NOT ON FILE") + quoted("00998122226*", "NOT ON FILE EITHER");
    dir.write("INSPCALL.FIL", printed);
    FlowTerminal other(dir);
    ReplayOptions options;
    options.faultCode = 27;
    options.faultCount = 1;
    // The callback acts on snapshot 1 alone, the fault screen, when printing has begun but the
    // list has not yet been cut. Without that check the call would be taken again at later
    // snapshots.
    const ReplayRun run = replay(dir, "IPx<snap> <snap>", options, [&](const ScreenSnapshot& s) {
        if (s.number != 1) return;
        other.run([](Context& ctx) { inspectionRequest(ctx); },
                  "1234<Enter><Enter>LATE CALL<Enter>PYY");
    });
    EXPECT_TRUE(showsScreen(run.screen(1), deviceFaultScreen('P')));
    EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen()));
    // Two pages for the two calls on file at the start: the late call is not drawn into the run
    // under way.
    EXPECT_EQ(formFeeds(run.printed), 2);
    const std::string late = quoted("01234122226*", "Inspection call. LATE CALL");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), late);
    EXPECT_EQ(dir.read(historyName("01234")), late);

    // The late call is journalled first because it was completed during the wait; the list is
    // changed only after the forms are out.
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[0].entry.action, "call");
    EXPECT_EQ(journal.entries[1].entry.action, "call list printed");
    for (const auto& item : journal.entries) EXPECT_TRUE(item.done) << item.entry.action;
}

TEST_F(FieldForms, OneRunPrintsAThousandFormsAndKeepsTheRest) {
    std::string calls;
    for (int n = 0; n < 1000; ++n) calls += quoted("00999122226*", "NOT ON FILE");
    // Two calls beyond the thousand. The last lacks its closing quote and line end, yet it counts
    // as a request: 1000 + 2 = 1002 on the screen.
    const std::string waiting = quoted("01234122226*", "THE 1001ST") + "\"01234122226*\",\"CUT";
    dir.write("INSPCALL.FIL", calls + waiting);
    const ReplayRun run = print("<snap>x");
    EXPECT_EQ(run.screen(1).bytes(11, 16, 52),
              " 1002 REQUESTS FOR INSPECTION. HIT ANY KEY TO PRINT.");
    EXPECT_EQ(formFeeds(run.printed), 1000);
    // The 1001st call is for a permit on file and would print a full form, while the first
    // thousand give only the short page. A heading in the output would mean the run went too far.
    EXPECT_EQ(run.printed.find("FIELD INSPECTION FORM"), std::string::npos);
    // The remaining calls are written back with a line end after the cut one; its missing quote is
    // not added.
    EXPECT_EQ(dir.read("INSPCALL.FIL"), waiting + "\r\n");
}

}  // namespace
}  // namespace kv::test
