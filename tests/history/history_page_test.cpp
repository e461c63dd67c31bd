/*
 * Runs page 2 of a permit, the screen that lists its history file, and compares it row by row.
 * Most tests write a history for permit 1234, reach the page by keystrokes through the permit view
 * and look at the snapshots. The layout ties them together: entries start on row 3, are numbered
 * through the whole history and are followed by a blank row, so the length of each one decides
 * where the page stops and which key bar is shown. The last tests cover missing folders and page 2
 * opened by some other screen.
 */
#include "history/history_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "entry/entry_fixtures.h"
#include "support/flow_run.h"
#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

const std::string kHeading = line({{1, "   PAGE 2 - PERMIT NO. 01234 --- INSPECTION RECORD ---"}});
const std::string kBlankRow(80, ' ');
const std::string kEndOfRecord = std::string(31, ' ') + "END OF RECORD";
const std::string kMore = "                                  == MORE ==";
const std::string kOnePageBar = "    P - PRINT       O - OVER    ";
const std::string kPagesBar = "  P - PRINT  T - TOP  O - OVER  ";
const std::string kMoreBar = "   P - PRINT    O - OVER     M - MORE   ";

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

// The text line of a call posted on 12-dd-26.
std::string callOn(int day, std::string_view text) {
    const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
    return quoted("0123412" + dd + "26*", text);
}

// A call text that takes two rows on page 2.
const std::string kLongCall = std::string(61, 'A') + " B C";

::testing::AssertionResult showsSampleInView(const ScreenSnapshot& s) {
    return showsScreen(s, sampleInPermitView());
}

// Every test gets its own data directory, prepared before the test body runs, so a history written
// by one test can't show up in another.
class HistoryPage : public ::testing::Test {
  protected:
    HistoryPage() { prepareInspections(dir); }

    void writeHistory(const std::string& lines) const { dir.write(historyName("01234"), lines); }
    // Permit 1234 from the main menu's V, then page 2 with B.
    ReplayRun page2(std::string_view keys) const {
        // V and the number open the permit view, and B goes from there to page 2, so O has a view
        // to return to.
        return replay(dir, "V1234<Enter>B" + std::string(keys));
    }

    DataDir dir;
};

TEST_F(HistoryPage, WithoutAHistoryFileShowsOnlyTheEnd) {
    const ReplayRun run = page2("<snap>T<snap>O<snap>");
    // In black on cyan, the bar of a single page on row 25.
    const ExpectedScreen page{
        .text = numberedRows({{1, kHeading}, {4, kEndOfRecord}, {25, line({{25, kOnePageBar}})}}),
        .roles = numberedRows({{25, line({{25, std::string(kOnePageBar.size(), 'K')}})}}),
        .role = 'S',
        .cursor = {25, 57}};
    EXPECT_TRUE(showsScreen(run.screen(1), page));
    EXPECT_TRUE(showsScreen(run.screen(2), page));  // T is not offered on a single page
    EXPECT_TRUE(showsSampleInView(run.screen(3)));  // O: the permit view draws itself again
    // Looking at a permit without a history must not create the file.
    EXPECT_FALSE(dir.exists(historyName("01234")));
}

// A short call takes two rows with its blank one, so n calls leave the cursor on row 3 + 2n: 19
// after eight, 21 after nine. From row 20 on the page counts as full, but only if entries remain.
// With nine calls the end is therefore reported on row 21, while a tenth turns that row into MORE.
TEST_F(HistoryPage, TheEndIsTestedBeforeThePageIsFull) {
    const struct {
        const char* what;
        bool longFirst;  // the first call takes two rows
        int calls;
        int row;  // where the listing stops
        bool full;
    } cases[] = {
        {"8 calls leave the cursor on row 19", false, 8, 19, false},
        {"9 calls leave it on row 21", false, 9, 21, false},
        {"10 calls fill the page", false, 10, 21, true},
        {"8 calls, one long, leave it on row 20", true, 8, 20, false},
        {"9 calls, one long, fill the page", true, 9, 20, true},
    };
    for (const auto& c : cases) {
        std::string history;
        for (int n = 1; n <= c.calls; ++n) {
            history += callOn(n, n == 1 && c.longFirst ? kLongCall : "CALL " + std::to_string(n));
        }
        writeHistory(history);
        const ScreenSnapshot page = page2("<snap>").screen(1);
        // On a full page the last call is still waiting, so the one before it is the last shown.
        const int lastShown = c.full ? c.calls - 1 : c.calls;
        // The long call comes first, so the last one shown takes a single row and a blank: nine
        // calls with a long one stop on row 20 and show call 8 on row 18.
        const int lastRow = c.row - 2;
        const std::string n = std::to_string(lastShown);
        EXPECT_EQ(
            row(page, lastRow),
            line({{1, " " + n + " ) 12-" + (lastShown < 10 ? "0" : "") + n + "-26  CALL " + n}}))
            << c.what;
        EXPECT_EQ(row(page, c.row), line({{1, c.full ? kMore : kEndOfRecord}})) << c.what;
        if (c.full) {
            // The bar with MORE is 40 characters wide and starts at column 20; the other bars have
            // 32 and start at column 25.
            EXPECT_EQ(page.bytes(25, 20, 40), kMoreBar) << c.what;
        } else {
            EXPECT_EQ(page.bytes(25, 25, 32), kOnePageBar) << c.what;
        }
    }
}

TEST_F(HistoryPage, MoreGoesOnWhereThePageStoppedAndTopStartsAgain) {
    std::string history;
    for (int n = 1; n <= 10; ++n) history += callOn(n, "CALL " + std::to_string(n));
    writeHistory(history);
    const ReplayRun run = page2("<snap>M<snap>T<snap>");
    const ScreenSnapshot& second = run.screen(2);
    EXPECT_EQ(row(second, 1), kHeading);
    // Numbering carries on from the first page, while the rows begin again at 3.
    EXPECT_EQ(row(second, 3), line({{1, " 10 ) 12-10-26  CALL 10"}}));
    EXPECT_EQ(row(second, 5), line({{1, kEndOfRecord}}));
    // T is offered now that there is an earlier page to go back to.
    EXPECT_EQ(second.bytes(25, 25, 32), kPagesBar);
    const ScreenSnapshot& top = run.screen(3);
    EXPECT_EQ(top.text, run.screen(1).text);
    EXPECT_EQ(row(top, 3), line({{1, " 1 ) 12-01-26  CALL 1"}}));
}

TEST_F(HistoryPage, CallTextsOf64And65Characters) {
    // These 64 characters follow a 15-character label, so they end in column 79 and need no second
    // row.
    const std::string fits = std::string(61, 'A') + " BC";
    writeHistory(callOn(1, fits) + callOn(2, kLongCall) + callOn(3, "LAST"));
    const ScreenSnapshot page = page2("<snap>").screen(1);
    EXPECT_EQ(row(page, 3), line({{1, " 1 ) 12-01-26  " + fits}}));
    EXPECT_EQ(row(page, 4), kBlankRow);
    // Broken at the blank at position 62: the one at 64 lies beyond the limit of 63.
    EXPECT_EQ(row(page, 5), line({{1, " 2 ) 12-02-26  " + std::string(61, 'A')}}));
    // The blank at the break is dropped, so the second row starts with B in column 1.
    EXPECT_EQ(row(page, 6), line({{1, "B C"}}));
    EXPECT_EQ(row(page, 7), kBlankRow);
    EXPECT_EQ(row(page, 8), line({{1, " 3 ) 12-03-26  LAST"}}));
}

TEST_F(HistoryPage, InspectionLinesWithTheirCodesAndNotes) {
    const std::string notes =
        "FOOTING DRAIN MISSING ON THE NORTH SIDE. REINSPECT AFTER THE "
        "CONTRACTOR HAS PUT IT IN.";
    // The digits after the date are read by position. In 13212103, 1 and 3 are the purposes, 2 the
    // violations, 1 the corrections, the next 2 the notice left on site, and the final 03 Carla
    // Diaz.
    writeHistory(quoted("0123412229613212103", notes) +          // purposes 1 and 3, open
                 quoted("0123401052740000303", "No comment.") +  // final, C of O issued
                 quoted("0123401062751115230", "x"));            // see notes, closed, inspector 30
    const ScreenSnapshot page = page2("<snap>").screen(1);
    EXPECT_EQ(row(page, 3), line({{1,
                                   " 1 ) 12-22-96  SITE INSP.ROUGH INSP -  2  VIOLATION(S),  1  "
                                   "CORRECTION(S)"}}));
    EXPECT_EQ(row(page, 4), line({{1, "CORRECTION NOTICE LEFT ON SITE.  INSP. BY CARLA DIAZ"}}));
    EXPECT_EQ(row(page, 5), line({{1,
                                   "FOOTING DRAIN MISSING ON THE NORTH SIDE. REINSPECT AFTER "
                                   "THE CONTRACTOR HAS"}}));
    EXPECT_EQ(row(page, 6), line({{1, "PUT IT IN."}}));
    EXPECT_EQ(row(page, 7), kBlankRow);
    EXPECT_EQ(row(page, 8),
              line({{1, " 2 ) 01-05-27  FINAL INSP -  0  VIOLATION(S),  0  CORRECTION(S)"}}));
    EXPECT_EQ(row(page, 9), line({{1, "C OF O ISSUED.  INSP. BY CARLA DIAZ"}}));
    EXPECT_EQ(row(page, 10), line({{1, "No comment."}}));
    // Two purposes are joined here without a separator, unlike in the printout.
    EXPECT_EQ(row(page, 12), line({{1,
                                    " 3 ) 01-06-27  SEE NOTESSITE INSP. -  1  VIOLATION(S),  1  "
                                    "CORRECTION(S)"}}));
    // Inspector 30 has no name in the test data, so the line ends after BY.
    EXPECT_EQ(row(page, 13),
              line({{1, "SEE NOTE ON CORRECTION NOTICE.  PERMIT CLOSED.  INSP. BY "}}));
    EXPECT_EQ(row(page, 14), line({{1, "x"}}));
    EXPECT_EQ(row(page, 16), line({{1, kEndOfRecord}}));
}

TEST_F(HistoryPage, DamagedLinesAreShownAsFarAsTheyGoAndTheFileStaysAsItWas) {
    const std::string damaged =
        "\"0123412012\"\r\n"  // key cut short, no text
        "\"01234120126*\",\"NO CLOSING QUOTE\r\n"
        "\"0123412\r\n"  // key cut short, no closing quote
        "GARBAGE WITHOUT QUOTES\r\n";
    writeHistory(damaged);
    // Each damaged line still yields one numbered entry. Parts of the key that are cut off come
    // out empty, as in 12-01-2 and 12--, and counts that can't be read become 0.
    const ScreenSnapshot page = page2("<snap>").screen(1);
    // Read as inspection lines: no "*" as the twelfth character.
    EXPECT_EQ(row(page, 3), line({{1, " 1 ) 12-01-2   -  0  VIOLATION(S),  0  CORRECTION(S)"}}));
    EXPECT_EQ(row(page, 4), line({{1, "INSP. BY "}}));
    // The empty note still takes a row, so with the separating blank the next entry starts on row
    // 7.
    EXPECT_EQ(row(page, 5), kBlankRow);
    EXPECT_EQ(row(page, 7), line({{1, " 2 ) 12-01-26  NO CLOSING QUOTE"}}));
    EXPECT_EQ(row(page, 9), line({{1, " 3 ) 12--   -  0  VIOLATION(S),  0  CORRECTION(S)"}}));
    // Without quotes the whole line is taken as the key. Characters 6 to 11 are "GE WIT", which
    // fill the date as GE- W-IT.
    EXPECT_EQ(row(page, 13), line({{1, " 4 ) GE- W-IT   -  0  VIOLATION(S),  0  CORRECTION(S)"}}));
    EXPECT_EQ(row(page, 17), line({{1, kEndOfRecord}}));
    EXPECT_EQ(dir.read(historyName("01234")), damaged);
}

TEST_F(HistoryPage, AMissingHistoryFolderIsMadeOnce) {
    // This call removes a folder only while it is empty, so no history is written beforehand.
    std::filesystem::remove(dir.path() / "inspect.fil");
    const ScreenSnapshot page = page2("<snap>").screen(1);
    EXPECT_EQ(row(page, 4), line({{1, kEndOfRecord}}));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "inspect.fil"));
}

// A plain TEST, because the fixture builds its directory with the default configuration and this
// case needs another prefix.
TEST(HistoryPageFolder, AnotherMissingFolderGetsTheErrorScreenAfterTheOneTry) {
    ConfigValues config;
    config.historyPrefix = "history\\";
    DataDir dir(config);
    prepareInspections(dir);
    std::filesystem::remove(dir.path() / "inspect.fil");
    const ReplayRun run = replay(dir, "V1234<Enter>B<snap> <snap>");
    EXPECT_EQ(run.screen(1).bytes(10, 10, 62),
              "ERROR 76 HAS OCCURRED IN LINE 4410 . HIT ANY KEY TO TRY AGAIN.");
    // The one recovery step makes inspect.fil whatever the prefix says. The folder named history
    // is still missing on the second try, so the error screen appears.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "inspect.fil"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "history"));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

// Page 2 opened by another screen (the search results do so with returnCode 2): O, at the end
// or at a page-full bar, hands the screen back to it.
TEST_F(HistoryPage, OReturnsToTheScreenThatOpenedIt) {
    std::string history;
    for (int n = 1; n <= 10; ++n) history += callOn(n, "CALL " + std::to_string(n));
    writeHistory(history);
    const auto openedBy = [](int returnCode) {
        return [returnCode](Context& ctx) {
            ctx.state.returnCode = returnCode;
            historyPage(ctx, "01234");
            ctx.screen().cls();
            ctx.screen().printAt(1, 1, "BACK IN THE CALLER");
            // Waiting for a key keeps the caller's text on the screen for the second snapshot.
            ctx.keyboard().getKey();
        };
    };
    for (const int returnCode : {2, 3, 0}) {
        // Ten calls fill the first page, so the first sequence presses O at the page-full bar and
        // the second, after M, at the end of the record.
        for (const std::string_view keys : {"<snap>O<snap>", "M<snap>O<snap>"}) {
            const FlowRun run = runFlow(dir, keys, openedBy(returnCode));
            EXPECT_EQ(run.screen(1).bytes(1, 4, 20), "PAGE 2 - PERMIT NO. ") << keys;
            EXPECT_EQ(run.screen(2).bytes(1, 1, 18), "BACK IN THE CALLER") << keys;
            // Page 2 must leave the caller's return code alone, whichever value it had.
            EXPECT_EQ(run.state.returnCode, returnCode) << keys;
        }
    }
}

}  // namespace
}  // namespace kv::test
