/*
 * Spells out the screens that the inspection tests compare with their snapshots. A screen pairs
 * its text with a grid of role letters, where the letter at a row and column gives the colours of
 * the character at the same place, and adds the cursor position. Fixed screens are drawn in full
 * as raw strings, while those with a result list are built from rows by the helpers in the middle.
 * Rows and columns count from 1, and the line after the opening of a raw string is row 1, so
 * adding or removing a blank line shifts everything below it.
 */
#include "inspection_screens.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "support/screen_rows.h"

namespace kv::test {

// The prompt takes columns 30 to 45 of row 11 and the answer starts at 46. The five asterisks on
// row 12 begin at column 46 too, marking the width of a permit number right under the answer.
const ExpectedScreen kPermitScreen{
    .text = R"(








                               INSPECTION REQUEST
                    ╔══════════════════════════════════════╗
                    ║        PERMIT NUMBER ?               ║
                    ║                        *****         ║
                    ║      (ENTER BLANK, IF NOT KNOWN)     ║
                    ╚══════════════════════════════════════╝










                              Q - QUIT THIS SECTION
)",
    .roles = R"(










                             PPPPPPPPPPPPPPPP.
                                             PPPPP.
                           PPPPPPPPPPPPPPPPPPPPPPPPPPP.











                             KKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {11, 46},
};

// The box starts one row higher than on the permit screen, with the title on row 8. The answer
// begins at row 13, column 38, directly above the mask of asterisks.
const ExpectedScreen kPhoneScreen{
    .text = R"(







                               INSPECTION REQUEST
          ╔══════════════════════════════════════════════════════════╗
          ║   IF AN APPOINTMENT IS NECESSARY, GIVE PHONE NUMBER.     ║
          ║               OTHERWISE, PRESS ENTER.                    ║
          ║                                                          ║
          ║           PHONE NUMBER ?                                 ║
          ║                          *** *** ****                    ║
          ╚══════════════════════════════════════════════════════════╝
)",
    .roles = R"(









              PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                          PPPPPPPPPPPPPPPPPPPPPPP.

                      PPPPPPPPPPPPPPP.
                                 PPPPPPPPPPPPPPPP.
)",
    .cursor = {13, 38},
};

// The comment is typed outside the box, on the empty row 16 from column 1, with the rule of 80
// equals signs below it. Tests lay the typed text over that row and move the cursor by its length:
// "A, B" ends at column 5.
const ExpectedScreen kCommentScreen{
    .text = R"(








                               INSPECTION REQUEST
                    ╔══════════════════════════════════════╗
                    ║                                      ║
                    ║  SHORT OPTIONAL COMMENT (OR BLANK)   ║
                    ║                                      ║
                    ╚══════════════════════════════════════╝


================================================================================
)",
    .roles = R"(











                       PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.




PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP
)",
    .cursor = {16, 1},
};

// A single key answers this screen, so there is no field. The cursor stays where the printing
// ended: the last choice fills columns 28 to 50 of row 17, which leaves it at 51.
const ExpectedScreen kPostChoice{
    .text = R"(








                               INSPECTION REQUEST
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║    POST IMMEDIATELY OR SCHEDULE FOR FUTURE ?   ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝

                           P - POST IMMEDIATELY
                           S - SCHEDULE FOR FUTURE
)",
    .roles = R"(











                    PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.



                           PPPPPPPPPPPPPPPPPPPP.
                           PPPPPPPPPPPPPPPPPPPPPPP.
)",
    .cursor = {17, 51},
};

namespace {

// The result list of the hits, each at 415 ELM STREET with type 1, under its heading and above
// its count line; then the rows given.
std::string listed(std::initializer_list<std::pair<std::string_view, std::string_view>> hits,
                   std::vector<std::pair<int, std::string>> rows) {
    // The caller's rows are already in the vector, so the heading is appended after them although
    // it is row 1. That works because every row carries its own number.
    rows.emplace_back(
        1, line({{1, "PERMIT"}, {13, "OWNERS NAME"}, {40, "JOB ADDRESS"}, {75, "TYPE"}}));
    // Hits start right under the heading. After the loop the counter stands on the first free row,
    // which takes the count line: row 3 for one hit, row 4 for two.
    int row = 2;
    for (const auto& [number, owner] : hits) {
        rows.emplace_back(row++,
                          line({{2, number}, {10, owner}, {40, "415 ELM STREET"}, {78, "1"}}));
    }
    rows.emplace_back(row, "            -------- SEARCH COMPLETED - ITEMS RECOVERED ( " +
                               std::to_string(hits.size()) + " ) --------");
    return numberedRows(rows);
}

// The blanks at both ends are part of the bar. They are coloured like the words and count towards
// its width of 58.
constexpr std::string_view kListBar = "  S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU  ";

// Adds only the colours and the cursor. The caller must have put kListBar into the text at row 25,
// column 12, or the roles will cover blank cells.
ExpectedScreen withListBar(std::string text) {
    // Colours and cursor both follow from the length of the bar: 58 characters from column 12 end
    // at column 69, and the cursor stands at 12 + 58 = 70. A change to the bar's wording therefore
    // needs no change here.
    return {.text = std::move(text),
            .roles = numberedRows({{25, line({{12, std::string(kListBar.size(), 'K')}})}}),
            .cursor = {25, 12 + static_cast<int>(kListBar.size())}};
}

}  // namespace

// The two hits take rows 2 and 3 and their count row 4. The heading is a band three rows high and
// 30 columns wide: rows 18 and 20 have no text but still carry the role B, so the colours are
// checked on blank cells as well. The prompt on row 23 ends at column 45, with the cursor behind
// it and the five-character mask one row down.
const ExpectedScreen kChoiceScreen{
    .text = listed({{"12342", "JOHN SMITH"}, {"12343", "ANN SMITH"}},
                   {{19, line({{26, "      INSPECTION REQUEST      "}})},
                    {23, line({{30, "PERMIT NUMBER ? "}})},
                    {24, line({{46, "*****"}})}}),
    .roles = numberedRows({{18, line({{26, std::string(30, 'B')}})},
                           {19, line({{26, std::string(30, 'B')}})},
                           {20, line({{26, std::string(30, 'B')}})},
                           {23, line({{30, std::string(16, 'P')}})},
                           {24, line({{46, "PPPPP"}})}}),
    .cursor = {23, 46},
};

// This screen and the next are built by function calls while the program starts. Use them inside
// tests: an object at namespace scope in another source file could be initialised before them and
// copy an empty screen.
const ExpectedScreen kJonesList =
    withListBar(listed({{"12345", "BOB JONES"}}, {{25, line({{12, kListBar}})}}));

const ExpectedScreen kSmithList = withListBar(
    listed({{"12342", "JOHN SMITH"}, {"12343", "ANN SMITH"}}, {{25, line({{12, kListBar}})}}));

// The answer starts at row 6, column 40, above a mask of 19 asterisks. The prompt rows have no
// letters in the grid, and the role P is set for the screen instead. The decoded report is later
// laid over this screen from row 8 down, covering the hint there, and the bar in columns 30 to 52
// of row 25 is blanked at the same time.
const ExpectedScreen kEntryScreen{
    .text = R"(



                             ENTER INSPECTION RECORD

                   ENTER DATA STRING -
                                       *******************
                                     (enter all 19 digits)
















                              Q - QUIT THIS SECTION
)",
    .roles = R"(



                           MMMMMMMMMMMMMMMMMMMMMMMMMMM.




















                             KKKKKKKKKKKKKKKKKKKKKKK.
)",
    .role = 'P',
    .cursor = {6, 40},
};

// Asked inside the box, not on row 25 like the save and quit prompts. The cursor waits right
// behind the (Y / N), which fills columns 37 to 43 of row 14 in the blinking role E.
const ExpectedScreen kReinspectionQuestion{
    .text = R"(







                           SCHEDULE FOR REINSPECTION
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║   CODE VIOLATIONS WERE NOTED. DO YOU WISH TO   ║
               ║   SCHEDULE A REINSPECTION AT THIS TIME ?       ║
               ║                                                ║
               ║                    (Y / N)                     ║
               ╚════════════════════════════════════════════════╝
)",
    .roles = R"(










                   PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                   PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

                                    EEEEEEE.
)",
    .cursor = {14, 44},
};

// The refusal and the quit prompt are on the screen together, so the next key already answers the
// prompt. Its K band runs from column 21 to 61, wider than the words, and the cursor follows at
// 62.
const ExpectedScreen kCertificateRefused{
    .text = R"(







                         PRINT CERTIFICATE OF OCCUPANCY
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║   CODE VIOLATIONS WERE NOTED. A CERTIFICATE    ║
               ║   OF OCCUPANCY CANNOT BE PRINTED AT THIS TIME. ║
               ║   PERMIT STATUS WILL REMAIN 'PERMIT OPEN'.     ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝









                                   QUIT (Y/N)
)",
    .roles = R"(










                   PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                   PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                   PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.











                    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {25, 62},
};

// Has the same quit prompt as the refusal, with the same band and cursor, so a change to the
// prompt has to be made in both screens.
const ExpectedScreen kReportEntered{
    .text = R"(







                               INSPECTION REPORT
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║                                                ║
               ║            INSPECTION REPORT ENTERED.          ║
               ║                                                ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝









                                   QUIT (Y/N)
)",
    .roles = R"(











                            PPPPPPPPPPPPPPPPPPPPPPPPPP.












                    KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {25, 62},
};

// The date is typed at row 12, column 49, above a mask ten characters wide, as long as 12-29-2026.
// Tests lay the typed date over that spot.
const ExpectedScreen kScheduling{
    .text = R"(








                               SCHEDULE INSPECTION
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║    POST TO INSPECTION LIST ON                  ║
               ║                                ** ** ****      ║
               ╚════════════════════════════════════════════════╝
)",
    .roles = R"(











                    PPPPPPPPPPPPPPPPPPPPPPPPPPP.
                                                PPPPPPPPPP.
)",
    .cursor = {12, 49},
};

// The question must be 24 characters long, blanks included: it starts at column 29, and the cursor
// is expected at 29 + 24 = 53. One of another length would need its own cursor column. The screen
// passed in stays as it is, so one base can serve for both the save and the quit question.
ExpectedScreen withQuestion(const ExpectedScreen& screen, std::string_view question) {
    return over(screen, {{25, 29, question, 'A'}}, {25, 53});
}

}  // namespace kv::test
