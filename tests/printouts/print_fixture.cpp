/*
 * Builds the sample permit, the printer output expected for it and the run that prints it, shared
 * by the printout tests. The expected text is put together from literal lines and counted blanks,
 * so it does not depend on the code it is compared with. The printer's control strings come in
 * through SentLines; left empty, they give the output of a plain printer. Body and notice joined
 * make one copy, and several copies are simply repeated.
 */
#include "print_fixture.h"

#include <initializer_list>

#include "printouts/permit_printout.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

const std::string M = B(10);  // the margin of the test configuration

// CRLF is turned into a string first because a string and a string_view cannot be joined with +.
std::string line(const std::string& text) {
    return M + text + std::string(CRLF);
}

std::string join(std::initializer_list<std::string> lines) {
    std::string out;
    for (const std::string& text : lines) out += text;
    return out;
}

}  // namespace

// The role given is that of the screen around the words, while the row of V marks the words
// themselves. The cursor waits right behind them: their 12 characters end at column 43, so it
// stands at 44.
ExpectedScreen printingScreen(char role) {
    return {.text = numberedRows({{10, "                               PRINTING ..."}}),
            .roles = numberedRows({{10, "                               VVVVVVVVVVVV."}}),
            .role = role,
            .cursor = {10, 44}};
}

// Changes the common sample and keeps the rest of it: the owner's first name JOHN and the city
// SPRINGFIELD in the expected body are not set here.
PermitRecord printedSample() {
    PermitRecord r = samplePermit();
    r.legalDescription.set("LOT 7 OAK HILLS");
    // Set to the right of its field, so the blanks come in front of the number, as in "$  125000".
    // The area below is set to the left and has its blanks behind it.
    r.constructionValue.setRight("125000");
    r.buildingArea.set("1850");
    r.owner.lastName.set("DOE");
    r.owner.address.set("12 MAPLE AVE");
    r.applicant.firstName.set("MARY");
    r.applicant.lastName.set("BUILDER");
    r.applicant.address.set("900 INDUSTRIAL PKWY");
    r.applicant.city.set("CHATHAM");
    r.applicant.zip.set("62629");
    r.dateIssued.set("12-22-2026");
    r.permitFee.set("85");
    r.planReviewFee.set("20");
    r.remark1.set("SETBACK 25 FT FROM REAR LOT LINE");
    r.remark2.set("DRIVEWAY PERMIT FROM COUNTY");
    return r;
}

std::string sampleBody(const SentLines& s) {
    // One element per printed line, line end included.
    const std::string empty(CRLF);
    // Fields are printed at full width, so trailing blanks count. Both remarks fill 78 characters:
    // 32 of text and 46 blanks in the first, 27 and 51 in the second. A changed sample value needs
    // its blanks counted again.
    return join({
        s.opening + s.headingOn + s.title + "\n\n\r\n",
        // 19 characters of title: (52 - 19) / 2 = 16.5, to the even 16.
        M + B(16) + "CITY OF SPRINGFIELD BUILDING PERMIT - NO. 01234" + s.headingOff + empty,
        line(U(79)),
        empty,
        line("APPLICANT:" + B(29) + "OWNER:"),
        // Owner parts at printer column 49: 48 bytes in front of them.
        line("MARY BUILDER" + B(8) + B(18) + "JOHN DOE" + B(12)),
        line("900 INDUSTRIAL PKWY" + B(17) + B(2) + "12 MAPLE AVE" + B(24)),
        line("CHATHAM IL 62629" + B(5) + B(17) + "SPRINGFIELD IL 62701" + B(5)),
        line(U(79)),
        empty,
        line("Permit to construct a one/two family dwelling located at:"),
        empty,
        line("PROPERTY NO. 12-34-567-890" + B(7) + "LEGAL DESC. LOT 7 OAK HILLS" + B(5)),
        empty,
        line("ADDRESS: 415 ELM STREET" + B(15)),
        empty,
        line("The structure is to be built in accordance with the plans and specifications"),
        line("submitted with the permit application. Selected building characteristics are:"),
        empty,
        line("AREA: 1850   SQ.FT." + B(12) + "2  STORY" + B(13) + "ESTIMATED VALUE: $  125000"),
        empty,
        line("CONSTRUCTION TYPE: 5B" + B(31) + "USE GROUP: R3"),
        empty,
        line("Remarks:"),
        line("PA 347 permit required prior to construction."),
        line("Sewer connection or septic system permit required prior to construction."),
        line("SETBACK 25 FT FROM REAR LOT LINE" + B(46)),
        // Remark 2 has no line end of its own.
        M + "DRIVEWAY PERMIT FROM COUNTY" + B(51) + empty,
        empty,
        line("PERMIT FEE: $85       ISSUED:12-22-2026  By " + U(34)),
        line(B(59) + "CITY OF SPRINGFIELD"),
        empty,
        line(U(79)),
    });
}

std::string sampleNotice(const std::vector<std::string>& lines, const SentLines& s) {
    // line() puts the margin in front of its text, so the heading string has to be added before
    // the call to come ahead of the margin.
    std::string out =
        s.headingOn + line(B(28) + "NOTICE TO PERMIT HOLDER") + s.headingOff + std::string(CRLF);
    for (const std::string& text : lines) out += line(text);
    // An empty line of the notice still carries the margin; the lines after the heading strings
    // and after ESC F do not.
    out += line("");
    out += s.headingOn +
           line(B(6) + "-------- ALL WORK MUST BE INSPECTED PRIOR TO BEING COVERED.--------") +
           s.headingOff + std::string(CRLF);
    return out + ESC_F + std::string(CRLF) + FF;
}

FlowRun printSample(const DataDir& dir, std::string_view keys, ReplayOptions options,
                    const PermitRecord& record) {
    // The record is captured by reference, which works because it is used while runFlow runs; even
    // the default sample, a temporary, lives until the caller's full expression ends.
    return runFlow(
        dir, keys, [](Context& ctx) { printPermit(ctx, ctx.state.leftMargin, PrintMode::Normal); },
        [&record](RunState& state) { state.record = record; }, std::move(options));
}

}  // namespace kv::test
