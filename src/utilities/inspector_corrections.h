#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/context.h"

// Changes of one inspector's line of INSPECTR.LST: a name corrected, an inspector retired. The
// number stays the line's position, so every result of the history keeps naming the inspector;
// each change replaces the file whole, as one journalled change under the list's lock, its other
// lines kept byte for byte.
namespace kv {

// The list's text with the line of inspector number holding name instead, in the list's line
// format, its line end kept; none when the list has no such inspector, or when that inspector's
// line holds more than one item (a comma in it), which a name of its own cannot stand for. Pure.
std::optional<std::string> listWithName(std::string_view listText, std::size_t number,
                                        std::string_view name);

// Utilities N: asks for an inspector's number, shows the name and asks for the corrected one; a
// retired inspector's name keeps its mark.
void correctInspectorName(Context& ctx);

// Utilities R: asks for an inspector's number, shows the name and, after a question, marks it
// retired. A report can no longer name the number for a new result.
void retireInspector(Context& ctx);

}  // namespace kv
