#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/context.h"

// The period and the permit numbers a report covers, asked for by the census pass and the
// inspection activity report, and the notice shown while a report scans.
namespace kv {

struct Period {
    std::string from;     // dateFrom
    std::string through;  // dateThrough
};

enum class DateForm {
    AsTyped,  // the answers are taken as typed
    Strict,   // answers of exactly 10 characters, rewritten as mm-dd-yyyy with "-"
};

// "ENTER DATE RANGE FOR REPORT": empty when either answer is empty, which ends the report.
std::optional<Period> dateRangeDialog(Context& ctx, DateForm form);

struct PermitRange {
    std::int32_t high;  // rangeHigh: the scan runs from here ...
    std::int32_t low;   // rangeLow: ... down to here
};

// "SELECT PERMIT RANGE TO SEARCH": both numbers between the first permit number and the highest
// issued, Enter taking the whole range, given in either order. Empty, after saying so, when no
// permit has been issued yet: then there is nothing a report could cover.
std::optional<PermitRange> permitRangeDialog(Context& ctx);

// "PREPARING REPORT. PLEASE WAIT." in blinking red; red on white afterwards.
void preparingNotice(Context& ctx);

}  // namespace kv
