/*
 * Composes the report's printer bytes as strings, each piece building its own ReportText, so no
 * text carries over from one call to the next. The pages fit together only through the order of
 * the calls: the first heading, the permit blocks with u rising by one from 1, then the conditions
 * page. Page breaks are worked out from u alone. The rule of underscores that closes a page is
 * printed by whatever comes next, a later heading or the conditions page.
 */
#include "reports/custom_report_pages.h"

#include <array>
#include <string_view>

#include "common/numeric.h"
#include "common/text.h"
#include "printouts/print_layout.h"
#include "printouts/print_wording.h"
#include "printouts/printer_lines.h"
#include "reports/report_text.h"

namespace kv {
namespace {

using printer_line::kHeadingOff;
using printer_line::kHeadingOn;

// Sets both where a new page begins and the number it bears; the paper must have room for this
// many blocks under a heading.
constexpr std::int32_t kPermitsPerPage = 6;
constexpr std::string_view kTitle = "BUILDING PERMIT ACTIVITY REPORT SUMMARY";
constexpr int kTitleColumn = 20;
// Print columns after the margin: the owner's heading and the owner's lines.
constexpr std::size_t kOwnerHeadingAfterMargin = 42;
constexpr std::size_t kOwnerAfterMargin = 46;

// The conditions page's names of the search parameters, in their order.
constexpr std::array<std::string_view, kSearchParameterCount> kConditionLabels = {
    "Property number = ",
    "Legal description = ",
    "Street number = ",
    "Street name = ",
    "Type of improvement = ",
    "Number of stories = ",
    "Owners first name = ",
    "Owners last name = ",
    "Owners zip code = ",
    "Applicant first name = ",
    "Applicant last name = ",
    "Applicant zip code = ",
    "Permit status = ",
    "Type of construction = ",
    "Use group = ",
    "Floodplain = ",
    "PA 347 = ",
    "Census code = ",
};

// "01234 - Permit to construct a one/two family dwelling (2 story, 1800 sq.ft.)"
std::string permitSentence(const PermitRecord& permit) {
    const std::string_view type = permit.improvementType.view();
    return permit.permitNumber.str() + " - Permit to " + std::string(improvementVerb(type)) + " " +
           std::string(buildingPhrase(permit.useGroup.view(), type)) + " (" +
           permit.stories.trimmed() + " story, " + trim(permit.buildingArea.view()) + " sq.ft.)";
}

}  // namespace

// Empty when the search took all dates, so that the line widths below, summed from the lengths,
// leave the dates out as well.
std::string CustomReportPages::from() const {
    return c_.dateTestOn ? c_.dateFrom : std::string();
}

std::string CustomReportPages::through() const {
    return c_.dateTestOn ? c_.dateThrough : std::string();
}

std::string CustomReportPages::firstHeading() const {
    ReportText text(state_);
    text.opening().lineFeeds(4).printerLine(kHeadingOn);
    text.lineAt(kTitleColumn, kTitle);
    // Without dates the line holds only the blanks up to where the dates would begin.
    text.centredLine(from().size() + through().size() + 3,
                     c_.dateTestOn ? from() + " to " + through() : std::string());
    text.raw(underscoreLine(text.margin())).printerLine(kHeadingOff);
    return text.bytes();
}

std::string CustomReportPages::pageHeading(std::int32_t page) const {
    ReportText text(state_);
    text.raw(underscoreLine(text.margin())).formFeed().blank();
    text.lineFeeds(4).printerLine(kHeadingOn);
    text.lineAt(kTitleColumn, kTitle);
    // The width is the two dates plus 14: with dates of ten characters it is 34, whatever the
    // number of digits in the page number.
    text.centredLine(from().size() + through().size() + 14,
                     from() + " to " + through() + "  -  page" + numberText(page));
    text.raw(underscoreLine(text.margin())).printerLine(kHeadingOff);
    return text.bytes();
}

std::string CustomReportPages::permitBlock(std::int32_t u, const PermitRecord& stored) const {
    // Everything below is taken from this printable copy and not from stored. The owner reference
    // points into it, so it has to last until the block is composed.
    const PermitRecord permit = stored.printable();
    std::string out;
    // Result 6 is still on page 1; result 7 gives 6 % 6 == 0 and 6 / 6 + 1 = page 2, and result 13
    // gives page 3. The first test keeps result 1 out, as 0 % 6 is 0 too and its heading comes
    // from firstHeading.
    if (u > kPermitsPerPage && (u - 1) % kPermitsPerPage == 0) {
        out = pageHeading((u - 1) / kPermitsPerPage + 1);
    }
    ReportText text(state_);
    const std::size_t margin = text.margin().size();
    const PartyRecord& owner = permit.owner;
    text.raw(underscoreLine(text.margin())).blank();
    text.line(permitSentence(permit)).blank();
    text.twoColumns("LOCATION", margin + kOwnerHeadingAfterMargin, "OWNER");
    text.twoColumns("    Property No.  " + permit.propertyNumber.str(), margin + kOwnerAfterMargin,
                    owner.fullName());
    text.twoColumns("    Legal Desc.  " + permit.legalDescription.str(), margin + kOwnerAfterMargin,
                    owner.address.trimmed());
    text.twoColumns(
        "    Address   " + permit.streetNumber.trimmed() + " " + permit.streetName.trimmed(),
        margin + kOwnerAfterMargin, owner.cityStateZip());
    return out + text.bytes();
}

std::string CustomReportPages::conditionsPage() const {
    ReportText text(state_);
    text.raw(underscoreLine(text.margin())).formFeed().blank().lineFeeds(4);
    text.line("SEARCH CONDITIONS USED TO PREPARE THIS REPORT");
    text.raw(underscoreLine(text.margin())).blank();
    text.line("Permit number range searched - " + c_.searchRangeLow + " to " + c_.searchRangeHigh);
    text.line(c_.dateTestOn ? "Date range searched - " + c_.dateFrom + " to " + c_.dateThrough
                            : std::string("Date range searched - All dates within number range."));
    if (!anyParameterGiven(c_.searchParameters)) {
        text.line("All permits within both ranges are included in this report.");
    }
    // Labels and values are paired by index, so a parameter that is added or moved must change in
    // both arrays alike. An empty value prints no line.
    for (std::size_t i = 0; i < kSearchParameterCount; ++i) {
        const std::string& value = c_.searchParameters[i];
        if (!value.empty()) text.line(std::string(kConditionLabels[i]) + value);
    }
    text.formFeed().printerLine(printer_line::kOpenAndClose);
    return text.bytes();
}

}  // namespace kv
