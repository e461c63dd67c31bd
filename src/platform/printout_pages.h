#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a printer makes of the bytes the system sends it: pages of lines, each line a few runs
// of text in one style. The printer is an ESC/P printer at 10 characters and 6 lines per inch
// on Letter paper; a plain printer sees the same text without control strings.
namespace kv::pdf {

inline constexpr int kLinesPerPage = 66;              // 11 inches at 6 lines per inch
inline constexpr double kColumnWidth = 7.2;           // points at 10 characters per inch
inline constexpr double kCondensedColumnWidth = 4.2;  // points at about 17 characters per inch
inline constexpr double kPaperWidth = 612;            // Letter, 8.5 inches

struct Run {
    double x = 0;      // points from the left edge of the paper
    std::string text;  // code page 437 bytes
    bool bold = false;
    bool condensed = false;
};

struct PrintedLine {
    std::vector<Run> runs;
};

struct PrintedPage {
    std::vector<PrintedLine> lines;  // at most kLinesPerPage
};

// The pages for the bytes of one spool file. A form feed ends a page; a page that fills its 66
// lines goes on to the next sheet. ESC @ resets the styles, ESC E and ESC F turn emphasized
// printing on and off, SI (and ESC SI) and DC2 condensed printing, ESC P and ESC 2 choose the
// 10-per-inch pitch and 1/6-inch spacing this printer always uses; every other control byte,
// and every other escape sequence with its parameter, is passed over. Pure: bytes in, pages out.
std::vector<PrintedPage> printedPages(std::string_view bytes);

// How much narrower than at 10 characters per inch the page is set so that the last character of
// its longest line is still on the paper: 1 when it fits as printed; else the pitch a printer
// would choose, 12 characters per inch or else condensed (about 17), whichever fits first; else
// just the paper's width. Blanks at the end of a line count for nothing. Pure.
double pageNarrowing(const PrintedPage& page);

}  // namespace kv::pdf
