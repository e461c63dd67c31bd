#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files.h"

namespace kv {

// kivaro61-journal [--permit N] [--from MM-DD-YYYY --through MM-DD-YYYY] [OUT.csv]
//
// Run in the directory that holds KIVARO61.cfg, as kivaro61 is: writes the changes of the data
// directory's journal (of one permit, and made in the period, when asked), newest first as the
// CHANGE LOG shows them, as CSV to OUT.csv, replaced whole, or to standard output: one row per
// field a change changed (a delete's row per field holds the field as it was), one row for a
// change that names no field. Says on err how many were written and how many damaged lines of
// the journal were skipped. Returns the exit status: 0 done, 1 the data could not be read or
// written, 2 a usage error.
int journalCommand(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
                   std::ostream& err);

}  // namespace kv
