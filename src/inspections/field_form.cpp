/*
 * Builds the text of a field inspection form, or of the short page that stands in for it, as one
 * string of printer bytes; nothing is sent or read here. The form is laid out from top to bottom:
 * heading, permit data, boxes with their legend, room for notes, then the history. The caller
 * supplies the history already formatted and gets back a page closed by a form feed.
 */
#include "inspections/field_form.h"

#include <vector>

#include "common/permit_numbers.h"
#include "common/text.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"

namespace kv {
namespace {

// Room for the inspector's notes: line feeds only, no margin.
constexpr std::string_view kNotesRoom = "\n\n\n\n\n\n";

const std::string kPeriods(79, '.');
// The boxes match the data string: permit, month, day, year, purpose and second purpose,
// violations and corrections, notice, status, inspector.
const std::string kBoxEdge =
    "+-----+---+---+---+     +--+--+     +--+--+         "
    "+--+        +--+     +--+--+";

// Only the separators are fixed, so a blank field leaves its comma or space standing: with no
// first name, "OWNER: " is followed by a second space and the last name.
std::string party(std::string_view label, const auto& first, const auto& last, const auto& address,
                  const auto& city, const auto& state, const auto& zip) {
    return std::string(label) + first.trimmed() + " " + last.trimmed() + ", " + address.trimmed() +
           ", " + city.trimmed() + ", " + state.str() + " " + zip.str();
}

}  // namespace

std::string fieldForm(const RunState& state, const PermitRecord& record, std::string_view margin,
                      std::string_view historyEntries) {
    // Everything below reads this copy, not record, so stored bytes that are not printable cannot
    // reach the printer as control codes.
    const PermitRecord r = record.printable();
    const std::string number = r.permitNumber.trimmed();
    // The entries carry no margin and no line end; the loop below adds both. In the box row the
    // number must fill exactly the five columns of "+-----+", or its bars no longer meet the
    // edges.
    const std::vector<std::string> lines = {
        "PERMIT NO. " + number + "B  ----  " + r.streetNumber.trimmed() + " " +
            r.streetName.trimmed(),
        kPeriods,
        "USE GROUP " + r.useGroup.str() + ", CONST. TYPE " + r.constructionType.str() +
            ", TYPE OF IMPROVEMENT " + r.improvementType.str(),
        party("OWNER: ", r.owner.firstName, r.owner.lastName, r.owner.address, r.owner.city,
              r.owner.state, r.owner.zip),
        party("APPLICANT: ", r.applicant.firstName, r.applicant.lastName, r.applicant.address,
              r.applicant.city, r.applicant.state, r.applicant.zip),
        "IDENT.1 - " + r.propertyNumber.str() + "   IDENT.2 - " + r.legalDescription.str(),
        r.remark1.str(),
        r.remark2.str(),
        kPeriods,
        "INSPECTION REPORT:                   V   C          ",
        kBoxEdge,
        "|" + fiveDigits(number) +
            "|   |   |   |     |  |  |     |  |  |         "
            "|  |        |  |     |  |  |",
        kBoxEdge,
        "PERMIT    DATE          REASON    VIOLATIONS/      NOTICE      STATUS     INSP.",
        "       (MO-DY-YR)       |         CORRECTIONS        |              |",
        "                     1-Site insp.              0-No entry          0-No change",
        "                     2-Fdn. insp.              1-Verbal            1-Open",
        "                     3-Rough                   2-Left on job       2-Close",
        "                     4-Final                   3-Given to worker   3-C of O",
        "                     5-See note                4-Mail",
        "                                               5-See note",
        "NOTES:",
    };
    std::string out = std::string(margin) + state.printerLine(printer_line::kHeadingOn) +
                      "FIELD INSPECTION FORM" + std::string(kLineEnd);
    // The string that ends the heading style stands on a line of its own, without margin.
    out += state.printerLine(printer_line::kHeadingOff) + std::string(kLineEnd);
    for (const std::string& line : lines) out += std::string(margin) + line + std::string(kLineEnd);
    out += kNotesRoom;
    out += std::string(margin) + kPeriods + std::string(kLineEnd);
    out += std::string(margin) + "INSPECTION FILE  --  PERMIT NO." + number + "B" +
           std::string(kLineEnd);
    // Appended as it is, so the entries must bring their own margins and end their last line, or
    // "END OF FILE" would run on from it.
    out += historyEntries;
    out += std::string(margin) + "END OF FILE" + std::string(kLineEnd);
    out += std::string(margin) + kPeriods + std::string(kLineEnd);
    out += kFormFeed;
    return out;
}

// The digits come straight from a call line and have not passed through a record's printable(), so
// they are cleaned here.
std::string missingPermitPage(std::string_view margin, std::string_view permitDigits) {
    return std::string(margin) + "PERMIT #" + printableText(permitDigits) + "B DOES NOT EXIST." +
           std::string(kFormFeed);
}

}  // namespace kv
