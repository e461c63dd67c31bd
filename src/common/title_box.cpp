/*
 * Draws a framed heading around a fixed centre, working in halves of the height and width so that
 * odd sizes are rounded only when a position is printed.
 */
#include "common/title_box.h"

#include <string>

#include "common/numeric.h"
#include "common/text.h"

namespace kv {
namespace {

int rounded(double value) {
    return static_cast<int>(roundHalfEven(value));
}

}  // namespace

void titleBox(Screen& screen, std::string_view title, int height, int width) {
    const double h = height / 2.0;
    const double w = width / 2.0;
    if (!title.empty()) {
        screen.printAt(rounded(11 - h), rounded(41 - static_cast<double>(title.size()) / 2.0),
                       title);
    }
    // Width 30 gives w 15, left 26, right 55 and 28 inner characters between the corners.
    const int left = rounded(41 - w);
    const int right = rounded(w + 40);
    const auto inner = static_cast<std::size_t>(width > 2 ? width - 2 : 0);
    screen.printAt(rounded(12 - h), left, "\xC9" + repeat('\xCD', inner) + "\xBB");
    for (double row = 13 - h; row <= h + 12; row += 1) {
        screen.printAt(rounded(row), left, "\xBA");
        screen.printAt(rounded(row), right, "\xBA");
    }
    // The last pass above lands on this row too, so the bottom edge comes afterwards and its
    // corners replace the side bars.
    screen.printAt(rounded(h + 12), left, "\xC8" + repeat('\xCD', inner) + "\xBC");
}

}  // namespace kv
