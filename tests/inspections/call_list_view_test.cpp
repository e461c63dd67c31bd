/*
 * Replays keystrokes against a data directory with a prepared INSPCALL.FIL and compares the call
 * list pages with expected 80-column rows. call() writes a line of the file and entry() gives the
 * row it should become, so the two must agree on number, date and text. The fixture's view() opens
 * the list from the main menu, and the <snap> marks in its keys number the screens from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry/entry_fixtures.h"
#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

const std::string kHeading = line({{21, "      --- CALLS FOR INSPECTION ---"}});
const std::string kBlankRow(80, ' ');
const std::string kEndOfRecord = line({{32, "END OF RECORD"}});
const std::string kMore = line({{35, "== MORE =="}});

std::string row(const ScreenSnapshot& s, int r) {
    return s.bytes(r, 1, 80);
}

std::string day(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// Call n, posted on 12-n-26.
std::string call(int n, std::string_view text) {
    // For n = 5 the key is 01234120526*: permit 01234, then month 12, day 05 and year 26 by
    // position, which is why day() pads to two digits.
    return quoted("0123412" + day(n) + "26*", text);
}
std::string entry(int n) {
    return line({{1, " " + std::to_string(n) + " ) #01234  12-" + day(n) + "-26  CALL " +
                         std::to_string(n)}});
}

class CallListView : public ::testing::Test {
  protected:
    CallListView() { prepareInspections(dir); }
    ReplayRun view(std::string_view keys) const { return replay(dir, "IV" + std::string(keys)); }
    DataDir dir;
};

TEST_F(CallListView, TwentyFiveCallsOnFourPages) {
    std::string calls;
    for (int n = 1; n <= 25; ++n) calls += call(n, "CALL " + std::to_string(n));
    dir.write("INSPCALL.FIL", calls);
    // The seven screens are the first page, the same page after x, pages two to four, the first
    // page again after t, and the menu after E. M and m are mixed because case must not matter.
    const ReplayRun run = view("<snap>x<snap>M<snap>m<snap>M<snap>t<snap>E<snap>");
    const ScreenSnapshot& first = run.screen(1);
    EXPECT_EQ(row(first, 1), kHeading);
    EXPECT_EQ(row(first, 2), kBlankRow);
    EXPECT_EQ(row(first, 3), kBlankRow);
    // Eight calls fill a page, call n on row 2 + 2n with a blank row below it: call 1 on row 4,
    // call 8 on row 18.
    for (int n = 1; n <= 8; ++n) {
        EXPECT_EQ(row(first, 2 + 2 * n), entry(n)) << n;
        EXPECT_EQ(row(first, 3 + 2 * n), kBlankRow) << n;
    }
    EXPECT_EQ(row(first, 20), kMore);
    EXPECT_EQ(first.bytes(25, 20, 40), "    E - EXIT                M - MORE    ");
    EXPECT_EQ(first.attr(1, 21), 0x30);
    EXPECT_EQ(first.attr(25, 20), 0x0F);
    EXPECT_EQ(first.border, 1);
    EXPECT_EQ(run.screen(2).text, first.text);  // keys not offered are ignored

    const ScreenSnapshot& second = run.screen(3);
    EXPECT_EQ(row(second, 1), kHeading);
    EXPECT_EQ(row(second, 4), entry(9));
    EXPECT_EQ(row(second, 18), entry(16));
    EXPECT_EQ(row(second, 20), kMore);
    EXPECT_EQ(row(run.screen(4), 4), entry(17));

    // 25 calls make pages of 8, 8, 8 and 1. The end mark takes the row where a next call would
    // stand.
    const ScreenSnapshot& last = run.screen(5);
    EXPECT_EQ(row(last, 4), entry(25));
    EXPECT_EQ(row(last, 6), kEndOfRecord);
    EXPECT_EQ(last.bytes(25, 18, 44), "   E - EXIT             T - TOP OF RECORD   ");

    EXPECT_EQ(run.screen(6).text, first.text);  // T: from call 1 again
    EXPECT_TRUE(showsScreen(run.screen(7), inspectionMenuScreen()));
    EXPECT_EQ(dir.read("INSPCALL.FIL"), calls);
}

TEST_F(CallListView, ELeavesAtTheFirstPage) {
    std::string calls;
    for (int n = 1; n <= 25; ++n) calls += call(n, "CALL " + std::to_string(n));
    dir.write("INSPCALL.FIL", calls);
    EXPECT_TRUE(showsScreen(view("e<snap>").screen(1), inspectionMenuScreen()));
}

TEST_F(CallListView, ASingleShortCall) {
    dir.write("INSPCALL.FIL", call(1, "CALL 1"));
    // On a list of one page, x leaves; on the longer list above it was ignored.
    const ReplayRun run = view("<snap>x<snap>");
    const ScreenSnapshot& page = run.screen(1);
    EXPECT_EQ(row(page, 4), entry(1));
    EXPECT_EQ(row(page, 6), kEndOfRecord);
    EXPECT_EQ(page.bytes(25, 28, 23), " PRESS ANY KEY TO EXIT ");
    EXPECT_TRUE(showsScreen(run.screen(2), inspectionMenuScreen()));
}

TEST_F(CallListView, CallTextsOf55And56Characters) {
    // These are 50 + 1 + 4 = 55 and 50 + 1 + 5 = 56 characters. The second is broken at its blank,
    // and the rest starts in column 1 of the next row.
    const std::string fits = std::string(50, 'A') + " " + std::string(4, 'B');
    const std::string longer = std::string(50, 'A') + " " + std::string(5, 'B');
    dir.write("INSPCALL.FIL", call(1, fits) + call(2, longer) + call(3, "CALL 3"));
    const ScreenSnapshot page = view("<snap>").screen(1);
    EXPECT_EQ(row(page, 4), line({{1, " 1 ) #01234  12-01-26  " + fits}}));
    EXPECT_EQ(row(page, 6), line({{1, " 2 ) #01234  12-02-26  " + std::string(50, 'A')}}));
    EXPECT_EQ(row(page, 7), line({{1, "BBBBB"}}));
    // Call 2 takes rows 6 and 7, which moves call 3 from row 8 to row 9.
    EXPECT_EQ(row(page, 9), entry(3));
}

TEST_F(CallListView, WithoutACallListOneIsCreatedEmpty) {
    const ScreenSnapshot page = view("<snap>").screen(1);
    EXPECT_EQ(row(page, 4), kEndOfRecord);
    EXPECT_EQ(page.bytes(25, 28, 23), " PRESS ANY KEY TO EXIT ");
    EXPECT_EQ(dir.read("INSPCALL.FIL"), "");
}

TEST_F(CallListView, DamagedLinesAreShownAsFarAsTheyGo) {
    const std::string damaged =
        "\"0123412012\",\"NO STAR\"\r\n"  // the key cut short
        "\"01234120226*\",\"NO CLOSING QUOTE\r\n"
        "\r\n"
        "GARBAGE\n";
    dir.write("INSPCALL.FIL", damaged);
    const ScreenSnapshot page = view("<snap>").screen(1);
    // Without "*" the text is broken even when it would fit.
    EXPECT_EQ(row(page, 4), line({{1, " 1 ) #01234  12-01-2  NO STAR"}}));
    // The break leaves an empty second row, so call 2 stands on row 7 instead of row 6.
    EXPECT_EQ(row(page, 5), kBlankRow);
    EXPECT_EQ(row(page, 7), line({{1, " 2 ) #01234  12-02-26  NO CLOSING QUOTE"}}));
    // The empty line before this one gets no number. GARBAGE is cut by position like a sound key:
    // GARBA as the permit, GE as the month, nothing for day and year.
    EXPECT_EQ(row(page, 9), line({{1, " 3 ) #GARBA  GE--  "}}));
    EXPECT_EQ(row(page, 11), kEndOfRecord);
    EXPECT_EQ(dir.read("INSPCALL.FIL"), damaged);
}

}  // namespace
}  // namespace kv::test
