/*
 * Draws by hand the screens an inspection request goes through, for tests to compare with what the
 * terminal shows. Each constant pairs the text with a second picture of the same rows, whose
 * letters give the colour role of the cells, and adds the cursor's place as row and column. The
 * first line after an opening parenthesis is row 1, so a blank line added or dropped in either
 * picture shifts everything under it. The function at the end lays a question over such a screen.
 */
#include "request_screens.h"

namespace kv::test {

// The cursor at row 11, column 46 stands right above the first asterisk of the mask on row 12. On
// row 25 the K run starts one column before the Q and ends one after the last word, so those
// blanks are coloured too.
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

// The mask on row 14 starts at column 38, directly below the cursor. Its role run starts four
// columns earlier, so those blanks carry the colour as well.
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

// The cursor waits at the left edge of row 16, outside the box.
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

// There is no input field: the cursor rests at column 51 of row 17, just past the last answer,
// whose 23 characters start at column 28.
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

// The banner covers rows 18 to 20 though only row 19 has text; the B runs above and below it stand
// for coloured blanks. Rows 1 to 4 are the same as in kSmithList.
const ExpectedScreen kChoiceScreen{
    .text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 12342   JOHN SMITH                    415 ELM STREET                        1
 12343   ANN SMITH                     415 ELM STREET                        1
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 2 ) --------














                               INSPECTION REQUEST



                             PERMIT NUMBER ?
                                             *****
)",
    .roles = R"(

















                         BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.
                         BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.
                         BBBBBBBBBBBBBBBBBBBBBBBBBBBBBB.


                             PPPPPPPPPPPPPPPP.
                                             PPPPP.
)",
    .cursor = {23, 46},
};

// With one hit the closing count is on row 3. The bar colours two blanks beyond its words on each
// side, and the cursor stops at column 70, right after it.
const ExpectedScreen kJonesList{
    .text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 12345   BOB JONES                     415 ELM STREET                        1
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 1 ) --------





















             S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU
)",
    .roles = R"(
























           KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {25, 70},
};

// The second hit moves the closing count down to row 4, while the bar and the cursor stay where
// they are for one hit.
const ExpectedScreen kSmithList{
    .text = R"(
PERMIT      OWNERS NAME                JOB ADDRESS                        TYPE
 12342   JOHN SMITH                    415 ELM STREET                        1
 12343   ANN SMITH                     415 ELM STREET                        1
            -------- SEARCH COMPLETED - ITEMS RECOVERED ( 2 ) --------




















             S - SELECT PERMIT    V - VIEW PERMITS    M - MAIN MENU
)",
    .roles = R"(
























           KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {25, 70},
};

ExpectedScreen withQuestion(const ExpectedScreen& screen, std::string_view question) {
    // The cursor's column is fixed, not computed from the question: 24 characters from column 29
    // fill columns 29 to 52 and leave the cursor at 53. Pad a question of another length to 24.
    return over(screen, {{25, 29, question, 'A'}}, {25, 53});
}

}  // namespace kv::test
