#pragma once

#include <string>
#include <string_view>

// An inspector who has retired keeps the number, so that every result of the history still
// names them; the name on the inspector list carries kRetiredMark at its end. The mark is part of
// the name as every reader of the list reads it (no comma, no quote, blanks only inside), so the
// history, the printouts and the export show it where they show the name. Pure.
namespace kv {

inline constexpr std::string_view kRetiredMark = " (RETIRED)";

bool isRetiredName(std::string_view name);

// The name with the mark at its end; a name that carries it already is returned as it is.
std::string retiredName(std::string_view name);

}  // namespace kv
