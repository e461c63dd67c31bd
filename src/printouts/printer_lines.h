#pragma once

#include <string>
#include <string_view>

#include "printouts/print_layout.h"
#include "runtime/run_state.h"

// The roles of the printer lines loaded from the printer resource file. Every printout sends
// the same lines in the same roles; the lines not named here are loaded and never sent.
namespace kv::printer_line {

inline constexpr int kOpenAndClose = 2;  // first opening string, and alone after the last page
inline constexpr int kOpenSecond = 3;    // second opening string
inline constexpr int kOpenThird = 1;     // third opening string
inline constexpr int kTitle = 9;         // after heading-on, in front of a printout's title line
inline constexpr int kHeadingOn = 12;    // in front of a heading
inline constexpr int kHeadingOff = 13;   // at the end of a heading

// The opening strings at the start of a printout: lines 2, 3 and 1 back to back, no line end.
inline std::string openingStrings(const RunState& state) {
    return state.printerLine(kOpenAndClose) + state.printerLine(kOpenSecond) +
           state.printerLine(kOpenThird);
}

// Four line feeds (no carriage returns) between the opening strings and the heading.
inline constexpr std::string_view kHeadingFeed = "\n\n\n\n";

// A listing printed as one page: the opening strings, heading-on and the title line, four line
// feeds, margin + heading and a blank line, the body (whose lines begin with the margin), the
// form feed and the closing string.
inline std::string headedListing(const RunState& state, std::string_view margin,
                                 std::string_view heading, std::string_view body) {
    std::string out = openingStrings(state) + state.printerLine(kHeadingOn) +
                      state.printerLine(kTitle) + std::string(kHeadingFeed);
    out +=
        std::string(margin) + std::string(heading) + std::string(kLineEnd) + std::string(kLineEnd);
    out += body;
    out += kFormFeed;
    out += state.printerLine(kOpenAndClose);
    return out;
}

}  // namespace kv::printer_line
