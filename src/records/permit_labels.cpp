/*
 * Maps a permit's stored codes to fixed display texts, by table for the improvement type and by
 * switch for the status. The functions share the two tables but no changing state, and each
 * answers an unknown code with an empty view. The views point at string literals, so they stay
 * valid for the whole run.
 */
#include "records/permit_labels.h"

#include <array>

namespace kv {
namespace {

// Code n stands at index n - 1, so the order is the meaning.
constexpr std::array<std::string_view, kImprovementTypes> kSummaryLabels = {
    "NEW BUILDING    ", "ADDITION        ", "ALTERATION      ", "REPAIR/REPLACE  ",
    "DEMOLITION      ", "MOBILE HOME     ", "FOUNDATION ONLY ", "PREMAN. HOME    ",
    "MOVED STRUCTURE ", "SEE REMARK #1   "};

constexpr std::array<std::string_view, kImprovementTypes> kEditLabels = {
    "1 = NEW BUILDING",    "2 = ADDITION",          "3 = ALTERATION",      "4 = REPAIR/REPLACEMENT",
    "5 = WRECKING",        "6 = MOBILE HOME",       "7 = FOUNDATION ONLY", "8 = PREMAN. HOME",
    "9 = MOVED STRUCTURE", "10 = OTHER (REMARK #1)"};

}  // namespace

std::string_view improvementSummaryLabel(double code) {
    // A double is compared with each whole number instead of being cast, so 2.5 or a NaN finds no
    // label; 3 gives index 2, "ALTERATION".
    for (int i = 1; i <= kImprovementTypes; ++i) {
        if (code == i) return kSummaryLabels[static_cast<std::size_t>(i - 1)];
    }
    return {};
}

std::string_view improvementEditLabel(int code) {
    if (code < 1 || code > kImprovementTypes) return {};
    return kEditLabels[static_cast<std::size_t>(code - 1)];
}

std::string_view statusSummaryText(char status) {
    switch (status) {
        case '1':
            return " (U)PERMIT OPEN      ";
        case '2':
            return " (U)PERMIT CLOSED    ";
        case '3':
            return " (U)C OF O ISSUED    ";
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return " (U)CUSTOM STATUS    ";
        default:
            return {};
    }
}

}  // namespace kv
