#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/context.h"

// INSPECTR.LST in the data directory: one line per inspector, in the order they were added, the
// line's position being the inspector's number: 30 blanks, the number as two digits, "-----",
// the name, CR LF. The list is read item by item (a comma ends an item), so no name holds a
// comma.
namespace kv {

// The list in the text viewer, its lines with their leading blanks.
void viewInspectorList(Context& ctx);

// An inspector's number as the list writes it: "0" in front, the last two characters kept, so
// 1 gives 01. Pure.
std::string inspectorNumber(std::size_t number);

// The line that numbers an inspector in the list. Pure.
std::string inspectorListLine(std::size_t number, std::string_view name);

// A name typed after the prompt and its "? ", asked again after "Redo from start" while it holds
// a comma.
std::string askInspectorName(Context& ctx, std::string_view prompt);

// Asks for the name of a new inspector and appends the line that numbers it next. The names
// of the run state are not refreshed: the inspector is known after the next main-loop entry.
// Once 99 inspectors are numbered the list is full and nothing is added.
void addInspector(Context& ctx);

}  // namespace kv
