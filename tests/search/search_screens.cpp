/*
 * Holds the screens that the full search is expected to show, each as a picture of its text, a map
 * of role letters laid over the same cells, and the cursor position. Tests compare a snapshot with
 * the returned reference. Row 1 is the line after the opening of the raw string, and columns count
 * from 1, so blank lines and leading spaces are part of the expectation. Moving a line of text
 * means moving its role letters, and often the cursor, with it.
 */
#include "search_screens.h"

namespace kv::test {

// Reached with F from the search menu. The cursor rests just past the last text written, the
// advice on row 18: 70 characters from column 5 end in column 74, which leaves it in column 75.
// The role letters cover only the three choices, not the title, the box or the advice.
const ExpectedScreen& outputChoiceScreen() {
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // being shared, it is const. The other screens here work the same way.
    static const ExpectedScreen screen{
        .text = R"(







                                  FULL SEARCH
                       ╔═════════════════════════════════╗
                       ║                                 ║
                       ║     S - SCREEN ONLY.            ║
                       ║     P - PRINTER AND SCREEN      ║
                       ║     Q - QUIT THIS SECTION       ║
                       ║                                 ║
                       ╚═════════════════════════════════╝

    SEARCH RESULTS WILL BE DISPLAYED ON SCREEN, BUT MAY ALSO BE PRINTED. IF
    YOU EXPECT MORE THAN 20 PERMITS TO BE RETURNED, CHOOSE PRINTER OPTION.
)",
        .roles = R"(










                             PPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {18, 75},
    };
    return screen;
}

// The 500 is fixed text, so this matches only a run whose normal range is 500; a test that
// configures another size needs its own picture. The choices start on row 10, directly under the
// top border, so the role rows start one higher than on the other choice screens. The cursor
// follows the Q line: 21 characters from column 30 leave it in column 51.
const ExpectedScreen& numberRangeScreen() {
    static const ExpectedScreen screen{
        .text = R"(







                          SELECT NUMBER RANGE TO SEARCH
                     ╔═════════════════════════════════════╗
                     ║       A - ALL PERMITS               ║
                     ║       N - NORMAL RANGE ( LAST 500 ) ║
                     ║       S - SELECT A RANGE            ║
                     ║       Q - QUIT THIS SECTION         ║
                     ║                                     ║
                     ╚═════════════════════════════════════╝
)",
        .roles = R"(









                             PPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {13, 51},
    };
    return screen;
}

// The Q line starts in column 21 and is 21 characters long, which puts the cursor in column 42 of
// row 13.
const ExpectedScreen& dateChoiceScreen() {
    static const ExpectedScreen screen{
        .text = R"(







                             SELECT DATES TO SEARCH
               ╔═══════════════════════════════════════════════╗
               ║                                               ║
               ║    A - ALL DATES WITHIN PERMIT NUMBER RANGE   ║
               ║    S - SELECT A RANGE OF DATES TO SEARCH      ║
               ║    Q - QUIT THIS SECTION                      ║
               ║                                               ║
               ╚═══════════════════════════════════════════════╝
)",
        .roles = R"(










                    PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                    PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                    PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {13, 42},
    };
    return screen;
}

// Shares its box and its Q line with dateChoiceScreen, and so the cursor position too; only the
// title and the first two choices tell the two screens apart.
const ExpectedScreen& selectionScreen() {
    static const ExpectedScreen screen{
        .text = R"(







                     SELECT ALL OR SOME PERMITS WITHIN RANGE
               ╔═══════════════════════════════════════════════╗
               ║                                               ║
               ║    A - ALL PERMITS WITHIN CHOSEN RANGE        ║
               ║    S - SELECTED PERMITS WITHIN RANGE          ║
               ║    Q - QUIT THIS SECTION                      ║
               ║                                               ║
               ╚═══════════════════════════════════════════════╝
)",
        .roles = R"(










                    PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                    PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                    PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {13, 42},
    };
    return screen;
}

// The form as it stands while the first field is asked. The cursor is in column 16 of row 7, and
// the asterisks below it mark the 20 columns of that field; no other field shows a mask yet. Two
// columns of nine labels make the 18 fields that parameterKeys answers. In the role map, the B run
// of the title and the K run on row 25 reach past their words on both sides, so the blanks next to
// the text are checked as well.
const ExpectedScreen& parameterScreen() {
    static const ExpectedScreen screen{
        .text = R"(

                               SEARCH PARAMETERS

       ENTER ONLY INFORMATION THAT IS ACCURATE AND PERTAINS TO YOUR SEARCH.
       PARTIAL INFORMATION MAY BE ENTERED FROM THE LEFT.

 PROPERTY NO.:                         APP. FIRST NAME:
               ********************
 LEGAL DESCR.:                         APP. LAST NAME:

 STREET NUMBER:                        APP. ZIP CODE:

 STREET NAME:                          PERMIT STATUS:

 TYPE OF IMPROVEMENT:                  CONSTRUCTION TYPE:

 NO. OF STORIES:                       USE GROUP:

 OWNER FIRST NAME:                     LOCATED IN FLOODPLAIN (Y/N):

 OWNER LAST NAME:                      PLANS APPROVED (Y/N):

 OWNER ZIP CODE:                       CENSUS CODE:

                      USE 'ENTER' TO MOVE THROUGH FIELDS
)",
        .roles = R"(

                             BBBBBBBBBBBBBBBBBBBBB.




 PPPPPPPPPPPPP.                        PPPPPPPPPPPPPPPP.

 PPPPPPPPPPPPP.                        PPPPPPPPPPPPPPP.

 PPPPPPPPPPPPPP.                       PPPPPPPPPPPPPP.

 PPPPPPPPPPPP.                         PPPPPPPPPPPPPP.

 PPPPPPPPPPPPPPPPPPPP.                 PPPPPPPPPPPPPPPPPP.

 PPPPPPPPPPPPPPP.                      PPPPPPPPPP.

 PPPPPPPPPPPPPPPPP.                    PPPPPPPPPPPPPPPPPPPPPPPPPPPP.

 PPPPPPPPPPPPPPPP.                     PPPPPPPPPPPPPPPPPPPPP.

 PPPPPPPPPPPPPPP.                      PPPPPPPPPPPP.

                 PPPKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKPPPPPPP.
)",
        .cursor = {7, 16},
    };
    return screen;
}

// Taken with 1600 already in the field, so it fits only a run that has that number there. The
// digits fill columns 36 to 39, marked F, and the cursor waits in column 40, above the last of the
// five asterisks. The P cells after the digits run on past the end of the mask.
const ExpectedScreen& rangeAskedScreen() {
    static const ExpectedScreen screen{
        .text = R"(







                             SELECT RANGE TO SEARCH
                ╔══════════════════════════════════════════════╗
                ║                                              ║
                ║                                              ║
                ║     SEARCH FROM: 1600                        ║
                ║                  *****                       ║
                ║                                              ║
                ╚══════════════════════════════════════════════╝
)",
        .roles = R"(











                      PPPPPPPPPPPPPFFFFPPPPPP.
                                   PPPPP.
)",
        .cursor = {12, 40},
    };
    return screen;
}

// Taken before any digit of the first date is entered: the cursor stands in column 30, directly
// above the first asterisk of the mask. The title is the same as on dateChoiceScreen, so a check
// of the title alone would not tell them apart.
const ExpectedScreen& datesAskedScreen() {
    static const ExpectedScreen screen{
        .text = R"(







                             SELECT DATES TO SEARCH
            ╔══════════════════════════════════════════════════════╗
            ║                                                      ║
            ║                                                      ║
            ║   SEARCH FROM:                                       ║
            ║                ** ** ****                            ║
            ║                                                      ║
            ╚══════════════════════════════════════════════════════╝
)",
        .roles = R"(











                PPPPPPPPPPPPP.
                             PPPPPPPPPP.
)",
        .cursor = {12, 30},
    };
    return screen;
}

}  // namespace kv::test
