#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keyboard reader's rules for a typed item answer. Pure: the tests and the fuzzer call them.
namespace kv {

// One text item from a typed line: blanks at both ends are dropped; an answer that starts with
// a double quote runs to the next double quote and keeps its blanks. Empty when the reader must
// say "Redo from start": a comma outside quotes, or text after the closing quote.
std::optional<std::string> parseItemAnswer(std::string_view line);

// One number from a typed line: blanks around it, an optional sign, digits with at most one
// decimal point and an optional exponent (E or D). A blank line is 0. Anything else: empty.
std::optional<double> parseNumberAnswer(std::string_view line);

}  // namespace kv
