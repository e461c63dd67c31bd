#include "history/wrap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

std::string A(std::size_t n) {
    return std::string(n, 'A');
}

TEST(WrapText, BreaksAtTheLastBlankWithinEachLimit) {
    const struct {
        const char* use;
        WrapRule rule;
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        // A text that fits is written whole, without the added blank.
        {"screen text, 64", kScreenTextLine, A(61) + " BC", {A(61) + " BC"}},
        {"print text, 64", kPrintedTextLine, A(61) + " BC", {A(61) + " BC"}},
        // The blank at position 64 lies beyond the first-line limit of 63.
        {"screen text, 65", kScreenTextLine, A(61) + " B C", {A(61), "B C "}},
        {"print text, 65", kPrintedTextLine, A(61) + " B C", {A(61), "B C"}},
        {"print text, blank at 63", kPrintedTextLine, A(62) + " BC", {A(62), "BC"}},
        {"screen notes, 79", kScreenNotes, A(70) + " " + A(8), {A(70) + " " + A(8)}},
        {"screen notes, 80", kScreenNotes, A(70) + " " + A(9), {A(70), A(9) + " "}},
        {"print notes, blank at 78", kPrintedNotes, A(77) + " BB", {A(77), "BB"}},
        {"call text, 55", kCallListText, A(50) + " " + A(4), {A(50) + " " + A(4)}},
        {"call text, 56", kCallListText, A(50) + " " + A(5), {A(50), A(5) + " "}},
        {"call text, blank at 55", kCallListText, A(54) + " B", {A(54), "B "}},
        // Later lines: up to 78 characters each, the blank searched from the third character.
        {"print notes, three lines",
         kPrintedNotes,
         A(40) + " " + A(70) + " " + A(60) + " " + A(10),
         {A(40), A(70), A(60) + " " + A(10)}},
        {"print notes, rest of 78",
         kPrintedNotes,
         A(5) + " " + A(74) + " " + A(3),
         {A(5), A(74) + " " + A(3)}},
        {"print notes, rest of 79",
         kPrintedNotes,
         A(5) + " " + A(75) + " " + A(3),
         {A(5), A(75), A(3)}},
        {"print notes, blanks only at the start of the rest",
         kPrintedNotes,
         A(77) + "   " + A(90),
         {A(77), "  " + A(76), A(14)}},
        // No blank within a limit: the line is cut at the limit.
        {"print text, no blank", kPrintedTextLine, A(70), {A(63), A(7)}},
        {"screen text, no blank", kScreenTextLine, A(70), {A(63), A(7) + " "}},
        {"print notes, no blank in the rest",
         kPrintedNotes,
         A(10) + " " + A(100),
         {A(10), A(78), A(22)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrapText(c.text, c.rule), c.lines) << c.use;
    }
}

}  // namespace
}  // namespace kv::test
