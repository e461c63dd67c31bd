#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/steps.h"
#include "startup/context.h"

// HINUM.SAV: one line holding the highest permit number saved so far. It only ever grows.
namespace kv {

inline constexpr std::string_view kHighestNumberFile = "HINUM.SAV";

// The number in the file's text; empty when the text holds none (an empty or garbled file).
std::optional<std::int32_t> parseHighestNumber(std::string_view contents);
// The file's text for n: the digits and CR LF.
std::string highestNumberText(std::int32_t n);

// Reads HINUM.SAV into highestPermitNumber. A file that is empty or holds no number counts as
// missing: the number becomes recordBase, so the next permit offered is firstPermitNumber. A
// missing file is reported as a failure of step, for the routine in force to settle.
void readHighestNumber(Context& ctx, Step step);

// After a new permit was written: raises HINUM.SAV to the permitNumber of the record buffer
// when the file holds less, or nothing readable, and creates it when it is missing. The run
// state takes the number from the file. A missing file continues at the print question.
void raiseHighestNumber(Context& ctx);

}  // namespace kv
