#pragma once

#include "support/expected_screen.h"

// The menus as they stand whole, written out by hand from their tables, for the test date and
// the test data directory's configuration: every flow that ends in one can check it cell for
// cell.
namespace kv::test {

const ExpectedScreen& mainMenuScreen();
const ExpectedScreen& inspectionMenuScreen();
const ExpectedScreen& searchMenuScreen();
const ExpectedScreen& reportMenuScreen();
const ExpectedScreen& utilitiesMenuScreen();

}  // namespace kv::test
