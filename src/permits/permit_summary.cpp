/*
 * Lays one permit record out as a text page at fixed screen positions, with each item's letter
 * beside its value. showSummaryPage sets the page colours, clears the screen and hands over to
 * permitSummary. That function neither clears nor picks colours before it prints, so a direct
 * caller gets the text over whatever is already there.
 */
#include "permits/permit_summary.h"

#include <string>
#include <string_view>

#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "platform/screen.h"
#include "records/permit_labels.h"
#include "records/permit_record.h"

namespace kv {
namespace {

// The widest city the page has room for beside the state and the ZIP code.
constexpr std::size_t kSummaryCityWidth = 22;

}  // namespace

void permitSummary(Screen& screen, const PermitRecord& r) {
    screen.printAt(
        1, 10,
        "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO." + r.permitNumber.str() + "B   ");
    // The label takes 16 columns and a 20-character number ends at column 36, so the legal
    // description can start at 38 without touching it.
    screen.printAt(3, 1, "(B)PROPERTY N0: " + r.propertyNumber.str());
    screen.printAt(3, 38, " (C)LEGAL DESCRIP." + r.legalDescription.str() + "     ");
    // Only the street number is trimmed, so (E) moves left when the number is shorter. The work
    // type is stored as text and turned into a number to pick its label.
    screen.printAt(5, 1,
                   "(D)LOC.AT " + r.streetNumber.trimmed() + " " + r.streetName.str() +
                       " (E)TYPE OF WORK: " +
                       std::string(improvementSummaryLabel(numericValue(r.improvementType.str()))));
    screen.printAt(7, 1,
                   "(F)VALUE: $" + r.constructionValue.str() + "   " + r.stories.str() +
                       " STORY(G)  " + r.buildingArea.str() + " SQ.FT.(H)" + "      (I)ISSUED  " +
                       r.dateIssued.str() + "  ");
    screen.printAt(9, 1, "OWNER");
    screen.printAt(9, 41, "APPLICANT");
    screen.printAt(10, 1, "(J) " + r.owner.fullName() + "     ");
    screen.printAt(10, 41, "(M) " + r.applicant.fullName() + "     ");
    screen.printAt(11, 1, "(K) " + r.owner.address.str());
    screen.printAt(11, 41, "(N) " + r.applicant.address.str());
    // The owner's half ends at column 40. After the four characters of "(L) " and a city of 22, 14
    // columns remain for the state and ZIP code.
    screen.printAt(12, 1, "(L) " + r.owner.cityStateZip(kSummaryCityWidth));
    screen.printAt(12, 41, "(O) " + r.applicant.cityStateZip(kSummaryCityWidth));
    screen.printAt(14, 1,
                   "(P)CONST.TYPE " + r.constructionType.str() + "    (Q)USE GROUP " +
                       r.useGroup.str() + "    (R)FEES:  PERMIT-$" + r.permitFee.str() +
                       "  PLAN REV.-$" + r.planReviewFee.str());
    screen.printAt(16, 1,
                   "(S)LOCATED IN FLOOD PLAIN?  " + r.floodHazard.str() +
                       "       (T)PA347 REQ'D? " + r.pa347Required.str() + "      ");
    // Only the first character of the status picks the text. With one-character flags, the row
    // printed just before ends at column 59, directly in front of it.
    screen.printAt(16, 60, statusSummaryText(r.permitStatus.front()));
    screen.printAt(18, 1, "(V)REMARK #1: ");
    screen.printAt(19, 1, " " + r.remark1.str() + " ");
    screen.printAt(20, 1, "(W)REMARK #2: ");
    screen.printAt(21, 1, " " + r.remark2.str() + " ");
    // The row runs to column 80 exactly; no line end follows, so the screen does not scroll.
    screen.printAt(23, 1,
                   "(X)CENSUS CODE - " + r.censusCode.str() + "    (Y)ZONING DIST.- " +
                       r.zoningDistrict.str() + repeat(' ', 32));
    paint(screen, Role::Plain);
}

void showSummaryPage(Screen& screen, const PermitRecord& record) {
    paintPage(screen, Role::SummaryPage);
    screen.cls();
    permitSummary(screen, record);
}

}  // namespace kv
