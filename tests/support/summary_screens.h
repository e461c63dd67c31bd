#pragma once

#include <string_view>

#include "support/expected_screen.h"

// The permit summary page of the sample permit (support/sample_permit.h), written out by hand
// from the page's table of rows.
namespace kv::test {

// The page in black on cyan with its key line at the column of row 25 in bright white on
// black, the cursor after the key line.
ExpectedScreen sampleSummaryScreen(std::string_view keyLine, int column);

// The same for the sample under another permit number and owner's name.
ExpectedScreen sampleSummaryScreen(std::string_view keyLine, int column, std::string_view number,
                                   std::string_view owner);

// The sample as the permit view shows it, with the view's key line.
const ExpectedScreen& sampleInPermitView();

}  // namespace kv::test
