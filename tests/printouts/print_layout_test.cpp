#include "printouts/print_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace kv::test {
namespace {

std::string B(std::size_t n) {
    return std::string(n, ' ');
}

struct TwoColumnCase {
    std::size_t margin;
    std::string left;
    std::string expected;  // with the margin and the owner part "OWNER"
};

// The owner part stands at printer column 49 whatever the margin: after 48 bytes on the line,
// or on a line of its own when the applicant part already reaches column 49.
const TwoColumnCase kTwoColumnCases[] = {
    {10, "MARY", B(10) + "MARY" + B(34) + "OWNER\r\n"},
    {0, "", B(48) + "OWNER\r\n"},
    {10, std::string(37, 'A'), B(10) + std::string(37, 'A') + " OWNER\r\n"},
    {10, std::string(38, 'A'), B(10) + std::string(38, 'A') + "OWNER\r\n"},
    {10, std::string(39, 'A'), B(10) + std::string(39, 'A') + "\r\n" + B(48) + "OWNER\r\n"},
    {12, std::string(36, 'A'), B(12) + std::string(36, 'A') + "OWNER\r\n"},
    {13, std::string(36, 'A'), B(13) + std::string(36, 'A') + "\r\n" + B(48) + "OWNER\r\n"},
    {60, "X", B(60) + "X\r\n" + B(48) + "OWNER\r\n"},
};

TEST(PrintLayout, PutsTheOwnerPartAtColumn49) {
    for (const TwoColumnCase& c : kTwoColumnCases) {
        SCOPED_TRACE("margin " + std::to_string(c.margin) + ", applicant part of " +
                     std::to_string(c.left.size()));
        EXPECT_EQ(twoColumnLine(B(c.margin), c.left, "OWNER"), c.expected);
    }
}

struct TitleCase {
    std::size_t length;
    std::size_t heading;    // blanks in front of the title in the heading line
    std::size_t signature;  // blanks in front of the title under the signature
};

const TitleCase kTitleCases[] = {
    {0, 26, 78}, {19, 16, 59}, {20, 16, 58}, {21, 16, 57}, {23, 14, 55}, {49, 2, 29}, {50, 1, 28},
    {51, 0, 27}, {52, 0, 26},  {60, 0, 18},  {77, 0, 1},   {78, 0, 0},   {79, 0, 0},  {200, 0, 0},
};

TEST(PrintLayout, TitleBlanksRoundHalvesToEvenAndNeverGoNegative) {
    for (const TitleCase& c : kTitleCases) {
        const std::string title(c.length, 'T');
        SCOPED_TRACE("title of " + std::to_string(c.length));
        EXPECT_EQ(headingBlanks(title), B(c.heading));
        EXPECT_EQ(signatureBlanks(title), B(c.signature));
    }
}

TEST(PrintLayout, MarginLinesEndWithALineHoldingOnlyTheMargin) {
    EXPECT_EQ(marginLines("  ", {}), "  \r\n");
    EXPECT_EQ(marginLines("  ", {"ONE", "", "THREE"}), "  ONE\r\n  \r\n  THREE\r\n  \r\n");
}

}  // namespace
}  // namespace kv::test
