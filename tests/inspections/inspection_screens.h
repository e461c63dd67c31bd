#pragma once

#include <string_view>

#include "support/expected_screen.h"

// The screens of the inspection request and the inspection report, written out by hand from
// their layouts; the request's for the permits of its tests (numbered from 100; 12342 JOHN
// SMITH, 12343 ANN SMITH and 12345 BOB JONES at 415 ELM STREET).
namespace kv::test {

// The permit screen: the title box, the prompt and the hint in red on white, the way out on row 25.
extern const ExpectedScreen kPermitScreen;
// The phone screen asks below its hint, above the mask.
extern const ExpectedScreen kPhoneScreen;
// The comment is typed on row 16 above a line of "=".
extern const ExpectedScreen kCommentScreen;
// The post choice: the question in its title box, the answers below it.
extern const ExpectedScreen kPostChoice;
// Several hits: the list, the banner in bright white on blue, the prompt below it.
extern const ExpectedScreen kChoiceScreen;
// The one hit for JONES, with the bar of the request.
extern const ExpectedScreen kJonesList;
// The two hits for SMITH, with the bar of the request.
extern const ExpectedScreen kSmithList;

// The report's entry screen, cleared in red on white: its heading in blue on white, the way out on
// row 25.
extern const ExpectedScreen kEntryScreen;
// After violations, the reinspection asked for in a title box, its answers blinking.
extern const ExpectedScreen kReinspectionQuestion;
// The certificate refused while violations are noted, then the quit prompt.
extern const ExpectedScreen kCertificateRefused;
// The report announced as entered, then the quit prompt.
extern const ExpectedScreen kReportEntered;
// The scheduling screen as it asks for the date, typed after its question.
extern const ExpectedScreen kScheduling;

// The questions blink over the screen they follow.
ExpectedScreen withQuestion(const ExpectedScreen& screen, std::string_view question);

}  // namespace kv::test
