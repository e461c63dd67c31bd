#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/run_state.h"

// The printed building permit as printer bytes, composed from the record buffer, the
// jurisdiction title (both made printable) and the printer lines of the run state. Pure:
// nothing is sent here.
namespace kv {

// Printer line 12, margin, text, line end, printer line 13, line end.
std::string headingBlock(const RunState& state, std::string_view margin, std::string_view text);

// One copy from its opening strings to the underscore line after the signature: the heading
// with the title and permit number, applicant and owner, the permit sentence, the property,
// the building characteristics and the remarks block with the fee and the signature line.
std::string permitBody(const RunState& state, std::string_view margin);

// What ends a copy in normal mode: the notice to the permit holder with its lines, the closing
// "ALL WORK MUST BE INSPECTED" heading, emphasis off and the form feed.
std::string permitNotice(const RunState& state, std::string_view margin,
                         const std::vector<std::string>& noticeLines);

}  // namespace kv
