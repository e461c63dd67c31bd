#pragma once

#include "support/expected_screen.h"

// The menus and the parameter screen of the full search, written out by hand from their
// tables for the test data directory (normal range 500): the search menu's F and the custom
// report both lead through them.
namespace kv::test {

// The first choice, screen or printer, with its advice below the box.
const ExpectedScreen& outputChoiceScreen();
// The choices of the permit numbers, the dates and the permits within them.
const ExpectedScreen& numberRangeScreen();
const ExpectedScreen& dateChoiceScreen();
const ExpectedScreen& selectionScreen();
// The range screen of the permits 1000 to 1600 as it asks for the first bound, the highest
// permit number offered in the edit-field colours.
const ExpectedScreen& rangeAskedScreen();
// The dates screen of a chosen range as it asks for the first date.
const ExpectedScreen& datesAskedScreen();
// The parameter screen as it waits for the first field: its heading in bright white on blue,
// the labels in red on white, the asterisks of the first field below it.
const ExpectedScreen& parameterScreen();

}  // namespace kv::test
