#pragma once

#include "support/data_dir.h"

// The tests run as root, for whom the permission bits of files refuse nothing. A test of what
// they refuse runs the program in a child process (the death-test machinery forks one) as an
// ordinary user.
namespace kv::test {

// In the child: from here on the permissions of the files count.
void becomeAnOrdinaryUser();

// Everyone may reach the data directory and use it; the test's temporary directory is root's
// alone.
void openToEveryone(const DataDir& dir);

}  // namespace kv::test
