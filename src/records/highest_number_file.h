#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// HINUM.SAV: one line holding the highest permit number saved so far. It only ever grows.
namespace kv {

inline constexpr std::string_view kHighestNumberFile = "HINUM.SAV";

// The number in the file's text; empty when the text holds none (an empty or garbled file) or
// a number that is no permit number (below 0 or above 99999).
std::optional<std::int32_t> parseHighestNumber(std::string_view contents);
// The file's text for n: the digits and CR LF.
std::string highestNumberText(std::int32_t n);

}  // namespace kv
