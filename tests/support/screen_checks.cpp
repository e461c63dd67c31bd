/*
 * Compares texts with the bytes of a screen at their places, gathering every mismatch before it
 * answers, so that one failed assertion reports them all.
 */
#include "support/screen_checks.h"

#include <string>

namespace kv::test {

::testing::AssertionResult shows(const ScreenSnapshot& screen,
                                 std::initializer_list<ShownText> expected) {
    std::string differences;
    for (const ShownText& want : expected) {
        // Counted in bytes, one to a column in code page 437; the rest of the row is not compared.
        const int length = static_cast<int>(want.text.size());
        const std::string got = screen.bytes(want.row, want.column, length);
        if (got == want.text) continue;
        differences += "\n  row " + std::to_string(want.row) + " column " +
                       std::to_string(want.column) + ": expected \"" + std::string(want.text) +
                       "\"\n    the row shows \"" + screen.bytes(want.row, 1, kScreenColumns) +
                       "\"";
    }
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "screen " << screen.number << " differs:" << differences;
}

}  // namespace kv::test
