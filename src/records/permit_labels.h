#pragma once

#include <string_view>

// The texts that stand for the codes of a permit: type of improvement and permit status.
namespace kv {

inline constexpr int kImprovementTypes = 10;

// The 16-character label of the permit summary page ("NEW BUILDING    "), or "" when the
// code is not 1 to 10.
std::string_view improvementSummaryLabel(double code);
// The line of the permit edit's list ("1 = NEW BUILDING"), for codes 1 to 10.
std::string_view improvementEditLabel(int code);
// The summary page's status text (" (U)PERMIT OPEN      "), or "" for anything but 1 to 9.
std::string_view statusSummaryText(char status);

}  // namespace kv
