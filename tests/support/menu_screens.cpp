#include "support/menu_screens.h"

namespace kv::test {

// The date of the test runs at column 5, the jurisdiction title centred on row 2, the framed
// entries with their shadow, the prompt in red on white; the cursor after the About line.
const ExpectedScreen& mainMenuScreen() {
    static const ExpectedScreen screen{
        .text = R"(
    12-22-2026
                               CITY OF SPRINGFIELD
                                BUILDING PERMIT
                                   MAIN MENU
                        ╔═════════════════════════════╗
                        ║                             ║█
                        ║      E - ENTER NEW PERMIT   ║█
                        ║      V - VIEW OLD PERMIT    ║█
                        ║      S - SEARCH             ║█
                        ║      R - REPORT             ║█
                        ║      I - INSPECTION         ║█
                        ║      U - UTILITIES          ║█
                        ║      O - OTHER PERMITS      ║█
                        ║      H - HELP               ║█
                        ║                             ║█
                        ║      Q - QUIT               ║█
                        ║                             ║█
                        ╚═════════════════════════════╝█
                         ▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀

                             PRESS LETTER TO SELECT


                                                           A - About KIVARO61
)",
        .roles = R"(




















                             PPPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {24, 78},
    };
    return screen;
}

// The menus of one key: a title box in blue on white, the entries in red on white, the cursor
// after the last entry.
const ExpectedScreen& inspectionMenuScreen() {
    static const ExpectedScreen screen{
        .text = R"(





                                INSPECTION RECORD
                     ╔═════════════════════════════════════╗
                     ║                                     ║
                     ║       N - NOTE IN RECORD            ║
                     ║       C - CALL FOR INSPECTION       ║
                     ║       P - PRINT CALL LIST           ║
                     ║       V - VIEW CALL LIST            ║
                     ║       R - REPORT OF INSPECTION      ║
                     ║       S - SCHEDULED INSPECTIONS     ║
                     ║                                     ║
                     ║       Q - QUIT THIS SECTION         ║
                     ╚═════════════════════════════════════╝
)",
        .roles = R"(








                             PPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPPPP.

                             PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {16, 51},
    };
    return screen;
}

const ExpectedScreen& searchMenuScreen() {
    static const ExpectedScreen screen{
        .text = R"(






                              SELECT TYPE OF SEARCH
                       ╔═════════════════════════════════╗
                       ║                                 ║
                       ║     N - NAME SEARCH (QUICK)     ║
                       ║     F - FULL SEARCH             ║
                       ║     A - ADDRESS SEARCH          ║
                       ║     Q - QUIT THIS SECTION       ║
                       ║                                 ║
                       ║                                 ║
                       ╚═════════════════════════════════╝
)",
        .roles = R"(









                             PPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {13, 51},
    };
    return screen;
}

const ExpectedScreen& reportMenuScreen() {
    static const ExpectedScreen screen{
        .text = R"(





                                  REPORT MENU
               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║     S - SUMMARY OF BUILDING PERMIT ACTIVITY    ║
               ║     C - CENSUS REPORT (US Dept. of Commerce)   ║
               ║     R - CUSTOM REPORT (Design your own report) ║
               ║     I - INSPECTION ACTIVITY REPORT             ║
               ║     X - EXPORT PERMITS (CSV)                   ║
               ║     F - CENSUS SURVEY FIGURES (TODAY'S FORM)   ║
               ║     Q = QUIT THIS SECTION                      ║
               ║     E - PERMITS ABOUT TO LAPSE                 ║
               ╚════════════════════════════════════════════════╝
)",
        .roles = R"(








                     PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {15, 43},
    };
    return screen;
}

const ExpectedScreen& utilitiesMenuScreen() {
    static const ExpectedScreen screen{
        .text = R"(




                                    UTILITIES
                     ╔═════════════════════════════════════╗
                     ║                                     ║
                     ║       C - CHANGE SETTINGS           ║
                     ║       D - DELETE A RECORD           ║
                     ║       P - DOS PROMPT                ║
                     ║       B - BACK UP DATABASE          ║
                     ║       V - VIEW INSPECTOR LIST       ║
                     ║       A - ADD INSPECTOR TO LIST     ║
                     ║       N - CORRECT INSPECTOR NAME    ║
                     ║       R - RETIRE INSPECTOR          ║
                     ║       L - CHANGE LOG                ║
                     ║       Q - QUIT THIS SECTION         ║
                     ╚═════════════════════════════════════╝
)",
        .roles = R"(







                             PPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPP.
                             PPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {17, 51},
    };
    return screen;
}

}  // namespace kv::test
