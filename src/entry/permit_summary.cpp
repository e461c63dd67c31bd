/*
 * Lays out one permit on a full screen page, reading the record in the context's state and
 * changing nothing in it. Small helpers join the names and the city lines, and each piece of text
 * goes to its own fixed row and column. The page is neither cleared beforehand nor held for a key
 * afterwards, so both are left to the caller.
 */
#include "entry/permit_summary.h"

#include <string>
#include <string_view>

#include "common/numeric.h"
#include "common/text.h"
#include "permits/permit_labels.h"
#include "permits/permit_record.h"
#include "platform/screen.h"

namespace kv {
namespace {

// The widest city the page has room for beside the state and the ZIP code.
constexpr std::size_t kSummaryCityWidth = 22;

void printAt(Screen& screen, int row, int column, std::string_view text) {
    screen.locate(row, column);
    screen.print(text);
}

template <std::size_t N, std::size_t M>
std::string fullName(const FixedText<N>& first, const FixedText<M>& last) {
    return first.trimmed() + " " + last.str();
}

// The city is trimmed before it is cut, and a shorter one passes whole. Printed from column 1
// after "(L) ", a city of 22 characters ends in column 26 and the state starts in column 28.
template <std::size_t N, std::size_t M, std::size_t Z>
std::string cityStateZip(const FixedText<N>& city, const FixedText<M>& state,
                         const FixedText<Z>& zip) {
    return city.trimmed().substr(0, kSummaryCityWidth) + " " + state.str() + " " + zip.str();
}

}  // namespace

void permitSummary(Context& ctx) {
    Screen& screen = ctx.screen();
    const PermitRecord& r = ctx.state.record;

    printAt(screen, 1, 10,
            "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO." + r.permitNumber.str() + "B   ");
    // A property number of 20 characters, the width of its entry field, ends in column 36, just
    // short of the legal description at 38.
    printAt(screen, 3, 1, "(B)PROPERTY N0: " + r.propertyNumber.str());
    printAt(screen, 3, 38, " (C)LEGAL DESCRIP." + r.legalDescription.str() + "     ");
    printAt(screen, 5, 1,
            "(D)LOC.AT " + r.streetNumber.trimmed() + " " + r.streetName.str() +
                " (E)TYPE OF WORK: " +
                std::string(improvementSummaryLabel(numericValue(r.improvementType.str()))));
    printAt(screen, 7, 1,
            "(F)VALUE: $" + r.constructionValue.str() + "   " + r.stories.str() + " STORY(G)  " +
                r.buildingArea.str() + " SQ.FT.(H)" + "      (I)ISSUED  " + r.dateIssued.str() +
                "  ");
    printAt(screen, 9, 1, "OWNER");
    printAt(screen, 9, 41, "APPLICANT");
    // Left before right matters here: should the owner's text run past column 40, the applicant's
    // then overwrites it from column 41 on.
    printAt(screen, 10, 1, "(J) " + fullName(r.ownerFirstName, r.ownerLastName) + "     ");
    printAt(screen, 10, 41, "(M) " + fullName(r.applicantFirstName, r.applicantLastName) + "     ");
    printAt(screen, 11, 1, "(K) " + r.ownerAddress.str());
    printAt(screen, 11, 41, "(N) " + r.applicantAddress.str());
    printAt(screen, 12, 1, "(L) " + cityStateZip(r.ownerCity, r.ownerState, r.ownerZip));
    printAt(screen, 12, 41,
            "(O) " + cityStateZip(r.applicantCity, r.applicantState, r.applicantZip));
    printAt(screen, 14, 1,
            "(P)CONST.TYPE " + r.constructionType.str() + "    (Q)USE GROUP " + r.useGroup.str() +
                "    (R)FEES:  PERMIT-$" + r.permitFee.str() + "  PLAN REV.-$" +
                r.planReviewFee.str());
    printAt(screen, 16, 1,
            "(S)LOCATED IN FLOOD PLAIN?  " + r.floodHazard.str() + "       (T)PA347 REQ'D? " +
                r.pa347Required.str() + "      ");
    printAt(screen, 16, 60, statusSummaryText(r.permitStatus.front()));
    printAt(screen, 18, 1, "(V)REMARK #1: ");
    // A remark of 78 characters fills columns 2 to 79, and the blanks round it complete the row of
    // 80.
    printAt(screen, 19, 1, " " + r.remark1.str() + " ");
    printAt(screen, 20, 1, "(W)REMARK #2: ");
    printAt(screen, 21, 1, " " + r.remark2.str() + " ");
    // The row runs to column 80 exactly; no line end follows, so the screen does not scroll.
    printAt(screen, 23, 1,
            "(X)CENSUS CODE - " + r.censusCode.str() + "    (Y)ZONING DIST.- " +
                r.zoningDistrict.str() + repeat(' ', 32));
    // Set after the last item, so the page itself appears in the colours the caller chose.
    screen.color(7, 0);
}

}  // namespace kv
