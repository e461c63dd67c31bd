#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/files.h"

namespace kv {

// kivaro61-export [--from MM-DD-YYYY --through MM-DD-YYYY] [--low N] [--high N] [--public]
//                 [--inspections] [--bom] [OUT.csv]
//
// Run in the directory that holds KIVARO61.cfg, as kivaro61 is: writes one CSV row per permit
// of the permit range (default: every permit issued so far) issued in the period (default:
// any date) to OUT.csv, replaced whole, or to standard output. --public leaves out what names
// private persons (reports/permit_export.h); --inspections writes the inspections of the same
// permits in place of the permits (reports/inspection_export.h); --bom puts the UTF-8
// byte-order mark in front. Messages go to err. Returns the exit status: 0 done, 1 the data
// could not be read or written, 2 a usage error.
int exportCommand(const std::vector<std::string>& args, FileSystem& files, std::ostream& out,
                  std::ostream& err);

}  // namespace kv
