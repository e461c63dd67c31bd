#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/context.h"

// The values of the run state that other terminals can change while this one runs: read again
// where a decision is taken on them, so that a terminal open all day sees what the others did.
// A file that cannot be read then leaves the value as the run state has it; the start-up read it.
namespace kv {

// Raises highestPermitNumber to what HINUM.SAV holds now.
void readHighestNumberAgain(Context& ctx);

// The inspector names of the inspector list's text, inspector n at n - 1: each item without the
// "01-----" in front of its name.
std::vector<std::string> inspectorNames(std::string_view listText);
// The inspector names from INSPECTR.LST as it stands.
void readInspectorNamesAgain(Context& ctx);

// The printer lines of the printer resource file's lines: line n is printer line n, up to 20;
// the plain printer has none.
void loadPrinterLines(RunState& state, const std::vector<std::string>& lines);
// The printer lines from the printer resource file as it stands, for a printout about to start.
void readPrinterLinesAgain(Context& ctx);

}  // namespace kv
