#pragma once

#include <string>
#include <string_view>

#include "records/permit_record.h"
#include "runtime/run_state.h"

// The field inspection form of one call as printer bytes. Pure.
namespace kv {

// The page for a permit on file: its data (made printable), the boxes of the data string with their
// legend, room for notes, and historyEntries (the permit's printed history, with this margin) under
// "INSPECTION FILE"; ends with a form feed. Every line but the second begins with margin.
std::string fieldForm(const RunState& state, const PermitRecord& record, std::string_view margin,
                      std::string_view historyEntries);

// The one-line page of a call whose permit does not exist: the five characters of its key,
// made printable.
std::string missingPermitPage(std::string_view margin, std::string_view permitDigits);

}  // namespace kv
