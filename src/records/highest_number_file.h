#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/permit_file.h"

// HINUM.SAV: one line holding the highest permit number saved so far. It only ever grows.
namespace kv {

inline constexpr std::string_view kHighestNumberFile = "HINUM.SAV";

// The number in the file's text when it is one a highest permit number can be: a whole number
// in decimal digits from recordBase (no permit saved yet) to 99999. Empty otherwise: an empty
// or garbled file, "1049.7", a number below the range or beyond five digits.
std::optional<std::int32_t> parseHighestNumber(std::string_view contents, std::int32_t recordBase);
// The file's text for n: the digits and CR LF.
std::string highestNumberText(std::int32_t n);

// The highest permit number whose own slot of BUILDING.DBF holds it (the test the new-permit
// entry refuses a number by), looked for from the end of the file: one read of its last block,
// unless every permit there was deleted. recordBase when no slot holds its permit.
std::int32_t highestPermitOnFile(const PermitFile& permits, std::int32_t recordBase);

}  // namespace kv
