/*
 * Composes one copy of the permit as a single string in the order it goes onto the paper.
 * permitBody takes a printable copy of the record and of the title and hands them to the block
 * helpers, each of which returns finished lines that are appended in turn. permitNotice makes the
 * separate tail of a copy, so a caller can stop after the body and continue on the same page.
 * Printer codes come from the run state, apart from the fixed emphasis-off code and form feed.
 */
#include "printouts/printed_permit.h"

#include "common/text.h"
#include "printouts/print_layout.h"
#include "printouts/print_wording.h"
#include "printouts/printer_lines.h"

namespace kv {
namespace {

bool isYes(char answer) {
    return answer == 'Y' || answer == 'y';
}

// A remark whose first two characters are blanks is taken as no remark.
bool remarkGiven(std::string_view remark) {
    // Only two characters decide: "  see plan" is dropped, while " see plan" is printed.
    return remark.substr(0, 2) != "  ";
}

// A printed line: margin, text, line end.
std::string line(std::string_view margin, std::string_view text) {
    return std::string(margin) + std::string(text) + std::string(kLineEnd);
}

// Ends the heading that permitBody has switched on, with the heading-off string in front of the
// line end. headingBlock sends that string after the line end instead.
std::string headingLine(const RunState& state, const PermitRecord& r, const std::string& title,
                        std::string_view margin) {
    return std::string(margin) + headingBlanks(title) + title + " BUILDING PERMIT - NO. " +
           r.permitNumber.str() + state.printerLine(printer_line::kHeadingOff) +
           std::string(kLineEnd);
}

std::string namesAndAddresses(const PermitRecord& r, std::string_view margin) {
    // "APPLICANT:" and 29 blanks are 39 characters, so OWNER: stands in printer column 49 only
    // with a margin of nine. The owner's lines below go to column 49 whatever the margin.
    std::string out = line(margin, "APPLICANT:" + repeat(' ', 29) + "OWNER:");
    out += twoColumnLine(margin, r.applicant.fullName(), r.owner.fullName());
    out += twoColumnLine(margin, r.applicant.address.str(), r.owner.address.str());
    // The applicant's side is at most 24 + 1 + 2 + 1 + 10 = 38 characters. With a margin of up to
    // ten it ends by column 48, and the owner's side stays on the same line.
    out += twoColumnLine(
        margin,
        r.applicant.city.trimmed() + " " + r.applicant.state.trimmed() + " " +
            r.applicant.zip.str(),
        r.owner.city.trimmed() + " " + r.owner.state.trimmed() + " " + r.owner.zip.str());
    return out;
}

// Type 1 and use group R3 give "Permit to construct a one/two family dwelling located at:". A code
// without a wording leaves only the blanks around its place.
std::string permitSentence(const PermitRecord& r) {
    const std::string useGroup = r.useGroup.str();
    const std::string type = r.improvementType.str();
    return "Permit to " + std::string(workWording(type)) + " " +
           std::string(buildingWording(useGroup, type)) + " located at:";
}

std::string remarksBlock(const PermitRecord& r, const std::string& title, std::string_view margin) {
    std::string out = line(margin, "Remarks:");
    if (isYes(r.floodHazard.front())) {
        out += line(margin, "Construction located in flood hazard zone.");
    }
    if (isYes(r.pa347Required.front())) {
        out += line(margin, "PA 347 permit required prior to construction.");
    }
    if (sewerPermitRequired(r.useGroup.str(), r.improvementType.str())) {
        out += line(margin,
                    "Sewer connection or septic system permit required prior to construction.");
    }
    if (remarkGiven(r.remark1.str())) out += line(margin, r.remark1.str());
    // Remark 2 has no line end of its own: the two that follow leave one empty line after it.
    if (remarkGiven(r.remark2.str())) out += std::string(margin) + r.remark2.str();
    // When remark 2 is not given, these two line ends make two empty lines, so the fee line stands
    // at the same height either way. The remark lines above do change the height of the block.
    out += kLineEnd;
    out += kLineEnd;
    out += line(margin, "PERMIT FEE: $" + r.permitFee.str() + "    ISSUED:" + r.dateIssued.str() +
                            "  By __________________________________");
    out += line(margin, signatureBlanks(title) + title);
    out += kLineEnd;
    out += underscoreLine(margin);
    return out;
}

}  // namespace

// The line already ends before heading-off is sent, so the last line end leaves an empty line
// under the heading.
std::string headingBlock(const RunState& state, std::string_view margin, std::string_view text) {
    return state.printerLine(printer_line::kHeadingOn) + line(margin, text) +
           state.printerLine(printer_line::kHeadingOff) + std::string(kLineEnd);
}

std::string permitBody(const RunState& state, std::string_view margin) {
    // The fields below come from this copy. Reading state.record directly would send its bytes to
    // the printer unconverted.
    const PermitRecord r = state.record.printable();
    const std::string title = printableText(state.config.jurisdictionTitle);
    const std::string empty(kLineEnd);
    // Heading-on stays in force through the line feeds until headingLine ends it, so headingLine
    // has to follow directly.
    std::string out = printer_line::openingStrings(state) +
                      state.printerLine(printer_line::kHeadingOn) +
                      state.printerLine(printer_line::kTitle) + "\n\n" + empty;
    out += headingLine(state, r, title, margin);
    out += underscoreLine(margin) + empty;
    out += namesAndAddresses(r, margin);
    out += underscoreLine(margin) + empty;
    out += line(margin, permitSentence(r)) + empty;
    // The property number is printed at its full 20 characters, and its trailing blanks are what
    // separates it from "LEGAL DESC.". Trimming it would run the two together.
    out += line(margin, "PROPERTY NO. " + r.propertyNumber.str() + "LEGAL DESC. " +
                            r.legalDescription.str()) +
           empty;
    out += line(margin, "ADDRESS: " + r.streetNumber.trimmed() + " " + r.streetName.str()) + empty;
    out += line(margin,
                "The structure is to be built in accordance with the plans and specifications");
    out += line(margin,
                "submitted with the permit application. Selected building characteristics are:") +
           empty;
    out += line(margin, "AREA: " + r.buildingArea.str() + " SQ.FT.            " + r.stories.str() +
                            " STORY             ESTIMATED VALUE: $" + r.constructionValue.str()) +
           empty;
    out += line(margin, "CONSTRUCTION TYPE: " + r.constructionType.str() +
                            "                               USE GROUP: " + r.useGroup.str()) +
           empty;
    out += remarksBlock(r, title, margin);
    return out;
}

std::string permitNotice(const RunState& state, std::string_view margin,
                         const std::vector<std::string>& noticeLines) {
    std::string out =
        headingBlock(state, margin, "                            NOTICE TO PERMIT HOLDER");
    // A notice of 20 lines takes 21 printed lines, the last holding only the margin. An empty
    // notice still prints that one.
    out += marginLines(margin, noticeLines);
    out += headingBlock(
        state, margin, "      -------- ALL WORK MUST BE INSPECTED PRIOR TO BEING COVERED.--------");
    out += kEmphasisOff;
    out += kLineEnd;
    out += kFormFeed;
    return out;
}

}  // namespace kv
