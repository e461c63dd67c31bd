/*
 * Builds the screens the report tests expect, each as text, colour roles and a cursor position.
 * Two dialogs are patched with over from the search tests' screens, so a change to those shows up
 * here too; the introductions and the question after the census are drawn whole, and two prompts
 * work out their cursor from their text. The fixed screens are function-local statics, built at
 * the first call and returned by reference, which keeps them independent of initialisation order
 * between source files. Rows and columns count from 1, and row 1 is the line after the opening of
 * a raw string.
 */
#include "report_screens.h"

#include <string>

#include "../search/search_screens.h"
#include "support/screen_rows.h"

namespace kv::test {

// The cursor rests one column past the prompt: 37 characters from column 23 fill columns 23 to 59
// and put it at column 60. The single role applies to the blank cells as well.
ExpectedScreen pressKeyToPrint(std::string_view prompt, int column) {
    return {.text = numberedRows({{10, line({{column, prompt}})}}),
            .role = 'P',
            .cursor = {10, column + static_cast<int>(prompt.size())}};
}

ExpectedScreen permitsFoundQuestion(int count) {
    // The blank before the number is part of the question and takes column 21, so the digits start
    // at column 22.
    const std::string question =
        " " + std::to_string(count) + "  PERMITS FOUND. PRINT REPORT (Y/N)?";
    // The cursor moves with the number of digits: for a count of 3 the question is 38 characters
    // long and the cursor stands at column 59, for 12 at column 60.
    return {.text = numberedRows({{10, line({{21, question}})}}),
            .role = 'P',
            .cursor = {10, 21 + static_cast<int>(question.size())}};
}

// The title and the blanks both span 27 columns from column 28, and the title is listed last so
// that it lands on top of them. The cursor waits at column 30, where the first date begins.
const ExpectedScreen& dateRangeScreen() {
    // The dialog of the full search's dates under a title of its own.
    static const ExpectedScreen screen =
        over(datesAskedScreen(),
             {{8, 28, std::string(27, ' '), 'M'}, {8, 28, "ENTER DATE RANGE FOR REPORT", 'M'}},
             {12, 30});
    return screen;
}

// Holds only while the highest issued number is 1005: that default fills columns 36 to 39 of row
// 12 and the cursor stands right behind it at column 40. A test that stores another highest number
// has to patch row 12 itself.
const ExpectedScreen& permitRangeScreen() {
    // The full search's range screen under a title of its own, with its advice below the box.
    static const ExpectedScreen screen = over(
        rangeAskedScreen(),
        {{8, 26, std::string(29, ' '), 'M'},
         {8, 26, "SELECT PERMIT RANGE TO SEARCH", 'M'},
         {12, 36, "1005", 'F'},
         {17, 5, "NUMBER RANGE MUST INCLUDE ALL PERMITS ISSUED DURING PERIOD COVERED BY", 'M'},
         {18, 5, "REPORT. ACCEPTING THE DEFAULT VALUES WILL CAUSE THE ENTIRE DATABASE TO", 'M'},
         {19, 5, "BE SEARCHED, WHICH MAY BE TIME CONSUMING IF THE DATABASE IS LARGE.", 'M'}},
        {12, 40});
    return screen;
}

// The question fills columns 28 to 52 of row 16 and the run of P covers the same cells. Moving or
// rewording it means changing the roles and the cursor at column 53 along with the text.
const ExpectedScreen& censusIntroduction() {
    static const ExpectedScreen screen{
        .text = R"(



                                 CENSUS REPORT
     ╔═════════════════════════════════════════════════════════════════════╗
     ║                                                                     ║
     ║   THIS REPORT COMPILES INFORMATION WHICH CAN BE USED TO COMPLETE    ║
     ║   BUREAU OF CENSUS FORM C-404, OR AS A GENERAL SUMMARY OF PERMIT    ║
     ║   ACTIVITY FOR A GIVEN TIME PERIOD.  TOTAL NUMBER OF BUILDINGS,     ║
     ║   TOTAL VALUE OF CONSTRUCTION, AND NUMBER OF HOUSING UNITS ARE      ║
     ║   GIVEN BY USE GROUP. INSTRUCTIONS TO ASSIST IN COMPLETING FORM     ║
     ║   C-404 ARE INCLUDED.  A SUMMARY OF PERMITS INCLUDED IN EACH        ║
     ║   CATEGORY MAY ALSO BE PRINTED. REPORT IS ABOUT 10 PAGES LONG.      ║
     ║                                                                     ║
     ║                                                                     ║
     ║                     PREPARE REPORT NOW? (Y/N)                       ║
     ║                                                                     ║
     ║                                                                     ║
     ╚═════════════════════════════════════════════════════════════════════╝
)",
        .roles = R"(















                           PPPPPPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {16, 53},
    };
    return screen;
}

// The roles split row 13 in two: P for the 23 characters of the wording, columns 24 to 46, then E
// for the four blanks and the (Y/N), columns 47 to 55. The gap thus shares the role of the
// answers, not that of the wording.
const ExpectedScreen& activityIntroduction() {
    static const ExpectedScreen screen{
        .text = R"(





                           INSPECTION SUMMARY REPORT
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║   THIS REPORT WILL SUMMARIZE ALL INSPECTIONS DONE        ║
          ║   DURING A GIVEN TIME PERIOD. RESULTS WILL BE SHOWN      ║
          ║   ON THE SCREEN, AND MAY ALSO BE PRINTED.                ║
          ║                                                          ║
          ║            DO YOU WISH TO PROCEED?    (Y/N)              ║
          ║                                                          ║
          ║                                                          ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝
)",
        .roles = R"(












                       PPPPPPPPPPPPPPPPPPPPPPPEEEEEEEEE.
)",
        .cursor = {13, 56},
    };
    return screen;
}

// The coloured run is longer than its wording: CONTINUE (Y/N) takes columns 32 to 45, but the P
// cells go on to column 59 and the cursor stands at 60. Trimming the run to the text would lose 14
// coloured blanks.
const ExpectedScreen& customIntroduction() {
    static const ExpectedScreen screen{
        .text = R"(

                                 CUSTOM REPORT
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║                                                          ║
          ║        THIS SECTION ALLOWS YOU TO USE THE SEARCH         ║
          ║        FEATURE OF THE PROGRAM TO  PRINT A REPORT         ║
          ║        CONTAINING A BRIEF SUMMARY OF ALL PERMITS         ║
          ║        WHICH MEET THE CONDITIONS THAT YOU SET FOR        ║
          ║        THE SEARCH.                                       ║
          ║                                                          ║
          ║        FOR EXAMPLE, YOU MAY CHOOSE ALL PERMITS           ║
          ║        ISSUED DURING THE MONTH OF MAY, 1995, OR          ║
          ║        ALL PERMITS ISSUED DURING 1993 FOR RESID-         ║
          ║        ENTIAL CONSTRUCTION IN A FLOODPLAIN.              ║
          ║                                                          ║
          ║                                                          ║
          ║                    CONTINUE (Y/N)                        ║
          ║                                                          ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝
)",
        .roles = R"(

















                               PPPPPPPPPPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {18, 60},
    };
    return screen;
}

// Both choices and the seven blanks between them form one run of P, columns 30 to 49 of row 13,
// with the cursor behind it at column 50.
const ExpectedScreen& printNumbersQuestion() {
    static const ExpectedScreen screen{
        .text = R"(







                              PRINT PERMIT NUMBERS
               ╔════════════════════════════════════════════════╗
               ║  PERMIT NUMBERS INCLUDED IN EACH CATEGORY MAY  ║
               ║  BE PRINTED NOW, IF DESIRED.                   ║
               ║                                                ║
               ║             Y - YES       N - NO               ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝
)",
        .roles = R"(












                             PPPPPPPPPPPPPPPPPPPP.
)",
        .cursor = {13, 50},
    };
    return screen;
}
}  // namespace kv::test
