#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How the history and the call list break a long text into lines. Pure.
namespace kv {

struct WrapRule {
    std::size_t fits;        // a text of at most this length is written whole
    std::size_t firstLimit;  // the first line ends before the last blank at or before this
    bool blankAdded;         // on screen a blank is put at the end before breaking
};

// After the date of a text line on page 2 and in print; the inspector's notes on their own
// lines; the call text after the date in the call list view.
inline constexpr WrapRule kScreenTextLine{64, 63, true};
inline constexpr WrapRule kScreenNotes{79, 78, true};
inline constexpr WrapRule kPrintedTextLine{64, 63, false};
inline constexpr WrapRule kPrintedNotes{79, 78, false};
inline constexpr WrapRule kCallListText{55, 55, true};

// The lines of text. The first ends before the last blank at or before rule.firstLimit, each
// further one before the last blank at or before position 78 of the rest (searching from its
// third character), the blank dropped; the rest, once 78 characters or shorter, is the last.
// Where no blank lies within a limit, the line is cut at the limit.
std::vector<std::string> wrapText(std::string_view text, const WrapRule& rule);

}  // namespace kv
