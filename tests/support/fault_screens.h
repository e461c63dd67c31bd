#pragma once

#include <string_view>

#include "support/expected_screen.h"

// The screens that stop a flow, written out by hand for the tests that lead to them.
namespace kv::test {

// The generic error screen, in red on white: the line that names the code and the step on row
// 10, the cause in words below it, the cursor after the line.
ExpectedScreen errorScreen(int code, int step, std::string_view cause);

// The printer fault screens in the colours of their group: red on white where the group sets
// them, the colours in effect elsewhere.
ExpectedScreen deviceFaultScreen(char role = 'P');
ExpectedScreen outOfPaperScreen();

// The screen that ends a start-up without its files, in red on white.
const ExpectedScreen& missingConfigurationScreen();

}  // namespace kv::test
