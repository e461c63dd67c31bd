/*
 * Builds the summary page expected for the sample permit. The two-argument form holds the page's
 * text and adds the key line and the cursor; the longer form lays another number and owner over
 * that page, and sampleInPermitView() keeps one copy with the permit view's keys.
 */
#include "support/summary_screens.h"

#include <string>

#include "support/screen_rows.h"

namespace kv::test {

ExpectedScreen sampleSummaryScreen(std::string_view keyLine, int column) {
    // The city of the applicant is cut to 22 characters so that state and ZIP code fit.
    const std::string page = R"(
               BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01234B

(B)PROPERTY N0: 12-34-567-890         (C)LEGAL DESCRIP.LOT 5 BLOCK 2

(D)LOC.AT 415 ELM STREET                (E)TYPE OF WORK: NEW BUILDING

(F)VALUE: $   85000   2  STORY(G)    1800 SQ.FT.(H)      (I)ISSUED  12-01-2026

OWNER                                   APPLICANT
(J) JOHN SMITH                          (M) MARY ANN JONES
(K) 415 ELM STREET                      (N) 22 OAK AVENUE
(L) SPRINGFIELD IL 62701                (O) SOUTH SPRINGFIELD HILL IL 62703-1234

(P)CONST.TYPE 5B    (Q)USE GROUP R3    (R)FEES:  PERMIT-$  450  PLAN REV.-$   75

(S)LOCATED IN FLOOD PLAIN?  N       (T)PA347 REQ'D? Y       (U)PERMIT OPEN

(V)REMARK #1:
 NEW HOUSE WITH ATTACHED GARAGE
(W)REMARK #2:


(X)CENSUS CODE - 101101    (Y)ZONING DIST.- R-1
)";
    // The page's text ends with row 23, so the extra newline leaves row 24 blank and puts the key
    // line on row 25.
    return {.text = page + "\n" + line({{column, keyLine}}),
            .roles = numberedRows({{25, line({{column, std::string(keyLine.size(), 'K')}})}}),
            .role = 'S',
            .cursor = {25, column + static_cast<int>(keyLine.size())}};
}

ExpectedScreen sampleSummaryScreen(std::string_view keyLine, int column, std::string_view number,
                                   std::string_view owner) {
    const ExpectedScreen sample = sampleSummaryScreen(keyLine, column);
    std::string ownerRow = "(J) " + std::string(owner);
    // The padding covers what a longer sample name would leave behind, and the cut keeps a long
    // owner out of the applicant's half, which starts at column 41.
    ownerRow.resize(40, ' ');  // the owner's half of the row
    return over(sample, {{1, 62, number, 'S'}, {10, 1, ownerRow, 'S'}}, sample.cursor);
}

const ExpectedScreen& sampleInPermitView() {
    static const ExpectedScreen screen = sampleSummaryScreen(
        " V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK ", 5);
    return screen;
}

}  // namespace kv::test
