#pragma once

#include <string>
#include <string_view>
#include <vector>

// How the printouts lay out their lines on paper. Pure: texts in, printer bytes out.
namespace kv {

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kFormFeed = "\f";
// The ESC/P code that cancels emphasized printing, sent before the form feed whatever the
// printer resource file holds.
inline constexpr std::string_view kEmphasisOff = "\033F";
// Printer columns count from 1 at the left edge of the paper, whatever the margin.
inline constexpr std::size_t kOwnerColumn = 49;

// The printed line continued to a printer column, as a printer's tab does: blanks up to it; when
// the line already stands past it, a line end and blanks up to that column of the next line.
std::string toColumn(std::string line, std::size_t column);

// margin, left, right at printer column 49, line end. When left already reaches column 49, right
// starts at column 49 of the next printed line instead.
std::string twoColumnLine(std::string_view margin, std::string_view left, std::string_view right);

// The blanks that centre the title in the permit heading: (52 - length) / 2, rounded, halves to
// even; none when that is below 1.
std::string headingBlanks(std::string_view title);

// The blanks that put the title's end at column 78 after the margin under the signature line;
// none for a title of 78 characters or more.
std::string signatureBlanks(std::string_view title);

// margin, 79 underscores, line end.
std::string underscoreLine(std::string_view margin);

// Each line as margin, the line, line end, then one line holding only the margin.
std::string marginLines(std::string_view margin, const std::vector<std::string>& lines);

}  // namespace kv
