#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/permit_record.h"
#include "support/expected_screen.h"
#include "support/flow_run.h"

// The sample permit of the printout tests and the printed lines expected for it, written out by
// hand line by line (not produced by the code under test).
namespace kv::test {

inline constexpr std::string_view CRLF = "\r\n";
inline const std::string ESC = "\x1b";
inline const std::string ESC_F = ESC + "F";
inline const std::string FF = "\f";
inline std::string B(std::size_t n) {
    return std::string(n, ' ');
}
inline std::string U(std::size_t n) {
    return std::string(n, '_');
}

// The common sample permit 01234 as the printout tests print it: applicant MARY BUILDER of
// Chatham for owner JOHN DOE, a new one/two family dwelling (R3, type 1) at 415 ELM STREET, PA 347
// permit required, two remarks.
PermitRecord printedSample();

// The printer lines a printout of the sample sends around its parts.
struct SentLines {
    std::string opening;     // lines 2, 3, 1
    std::string headingOn;   // line 12
    std::string title;       // line 9
    std::string headingOff;  // line 13
};

// The sample's permit body with margin 10 and the title "CITY OF SPRINGFIELD", from the opening
// strings down to the underscore line after the signature.
std::string sampleBody(const SentLines& sent = {});

// The notice part that ends a copy: the heading, the lines, the closing line, ESC F, form feed.
std::string sampleNotice(const std::vector<std::string>& lines, const SentLines& sent = {});

// The two-line bpermit.txt of most tests and its lines.
inline const std::vector<std::string> kNotice = {"KEEP THIS PERMIT POSTED ON THE SITE.",
                                                 "CALL 555-0100 FOR EVERY INSPECTION."};
inline constexpr std::string_view kNoticeFile =
    "KEEP THIS PERMIT POSTED ON THE SITE.\r\nCALL 555-0100 FOR EVERY INSPECTION.\r\n";

// The screen while a copy prints: cleared in the colours in effect, the words in black on
// white.
ExpectedScreen printingScreen(char role);

// Runs the permit printout in normal mode on the keys, the sample (or the given record) in the
// record buffer and the configuration's margin.
FlowRun printSample(const DataDir& dir, std::string_view keys, ReplayOptions options = {},
                    const PermitRecord& record = printedSample());

}  // namespace kv::test
