#pragma once

#include <string_view>

#include "support/expected_screen.h"

// The screens of the report menu's reports that ask before they count, written out by hand
// from their layouts for the test data directory and the test date.
namespace kv::test {

// The period asked for, the first date first.
const ExpectedScreen& dateRangeScreen();
// The permit numbers asked for, the highest (1005) offered first in the edit-field colours.
const ExpectedScreen& permitRangeScreen();
// The census report's introduction and its question.
const ExpectedScreen& censusIntroduction();
// The inspection summary's introduction, its answers blinking.
const ExpectedScreen& activityIntroduction();
// The custom report's introduction and its question.
const ExpectedScreen& customIntroduction();
// The screen cleared in red on white before a printout, the prompt on row 10.
ExpectedScreen pressKeyToPrint(std::string_view prompt, int column);
// The custom report's count of the permits found and its question, in red on white.
ExpectedScreen permitsFoundQuestion(int count);
// The question after the census printout.
const ExpectedScreen& printNumbersQuestion();
}  // namespace kv::test
