/*
 * Tables of inputs and expected results pin down how number texts become doubles, how doubles
 * round to whole numbers and how whole numbers are written back as text. The reading tests go from
 * odd inputs to short record fields and on to lengths and exponents beyond what a double holds
 * exactly. One of them hands its result on to the rounding, so the two are also checked together
 * at the limits of 64 bits.
 */
#include "common/numeric.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/permit_numbers.h"

namespace kv {
namespace {

TEST(NumericValue, ReadsTheLeadingNumberSkippingBlanks) {
    // Blanks are dropped inside a number as well as before it, so "1 2" is 12 and "- 5" is -5,
    // while a comma ends it: "85,000" is 85. D marks an exponent just as E does, and an E without
    // digits after it counts as none.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"00123", 123}, {"12A", 12},    {"ABC", 0},    {"1 2", 12},  {"", 0},
        {"   ", 0},     {"-9", -9},     {"1-", 1},     {"+7", 7},    {"12.5", 12.5},
        {".5", 0.5},    {"1.2.3", 1.2}, {"1E3", 1000}, {"2D2", 200}, {"1e-1", 0.1},
        {"1E", 1},      {"\t4\n2", 42}, {"$85", 0},    {"- 5", -5},  {"00Abc", 0},
        {"85,000", 85}, {"1E+2", 100},  {"-", 0},      {".", 0},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << c.text;
}

// The fields of a record, eight bytes or fewer, digits and then blanks: read eight bytes at a
// time, and every byte next to a digit or a blank in the code table must still end the number.
TEST(NumericValue, ReadsRecordFieldsAsTheirDigits) {
    // '/' and ':' are the codes on either side of the digits and '!' follows the blank. The last
    // case is nine bytes long, one more than a single read of eight takes.
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"119000  ", 119000},     {"12345678", 12345678}, {"1       ", 1},      {"        ", 0},
        {"1800 ", 1800},          {"00000012", 12},       {"0       ", 0},      {"9", 9},
        {"98765432", 98765432},   {"1 2     ", 12},       {"12 3    ", 123},    {"  1800  ", 1800},
        {"1/      ", 1},          {"1:      ", 1},        {"/1      ", 0},      {":1      ", 0},
        {"1!      ", 1},          {"1\x80     ", 1},      {"\x31\x30\x7f", 10}, {"5\t   ", 5},
        {"123456789", 123456789},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(numericValue(c.text), c.value) << c.text;
}

TEST(NumericValue, ReadsWholeNumbersOfEveryLengthExactly) {
    EXPECT_EQ(numericValue("  85000"), 85000.0);
    EXPECT_EQ(numericValue("123456789012345"), 123456789012345.0);
    // Above 2^53 a double can't hold every whole number, so the reading must round to the same
    // double as the compiler does for the literal.
    EXPECT_EQ(numericValue("1234567890123456789"), 1234567890123456789.0);
    EXPECT_EQ(numericValue("99999999999999999999"), 1e20);
}

TEST(NumericValue, SurvivesHugeExponents) {
    EXPECT_GT(numericValue("1E99999999999999"), 1e300);
    // Converting a double outside the 64-bit range is undefined in C++, so the rounding has to
    // stop at the limits itself.
    EXPECT_EQ(roundHalfEven(numericValue("1E99999")), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(roundHalfEven(numericValue("-1E99999")), std::numeric_limits<std::int64_t>::min());
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        std::int64_t whole;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-0.5, 0},
                 {-1.5, -2},
                 {-2.5, -2},
                 {-2.6, -3},
                 {2.4, 2},
                 {2.6, 3},
                 {21.5, 22},
                 {59.5, 60},
                 {31.5, 32},
                 // Near and past 2^52, where a double holds no more halves.
                 {4503599627370494.5, 4503599627370494},
                 {4503599627370495.5, 4503599627370496},
                 {-4503599627370495.5, -4503599627370496},
                 {4503599627370497.0, 4503599627370497},
                 {-9007199254740994.0, -9007199254740994}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.value), c.whole) << c.value;
}

TEST(NumberText, WritesSignOrBlankDigitsAndABlank) {
    EXPECT_EQ(numberText(12), " 12 ");
    EXPECT_EQ(numberText(0), " 0 ");
    EXPECT_EQ(numberText(-3), "-3 ");
    EXPECT_EQ(numberText(99999), " 99999 ");
    // Every count of digits either side of the short way for numbers below 100,000.
    for (const std::int64_t n :
         {1, 9, 10, 99, 100, 101, 999, 1000, 9999, 10000, 10203, 100000, 1000000, 123456789}) {
        EXPECT_EQ(numberText(n), " " + std::to_string(n) + " ");
        EXPECT_EQ(numberText(-n), "-" + std::to_string(n) + " ");
    }
    // The smallest value has no positive counterpart in 64 bits, so its digits can't be had by
    // negating it first.
    EXPECT_EQ(numberText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808 ");
}

TEST(FiveDigits, PadsWithZerosAndKeepsTheRightmostFive) {
    EXPECT_EQ(fiveDigits("124"), "00124");
    // The results fit four zeros put in front and the last five characters kept: "124" becomes
    // "0000124" and then "00124", but an empty text leaves just the four zeros.
    EXPECT_EQ(fiveDigits(""), "0000");
    EXPECT_EQ(fiveDigits("012345"), "12345");
    EXPECT_EQ(fiveDigits(99999), "99999");
    EXPECT_EQ(fiveDigits(7), "00007");
}

}  // namespace
}  // namespace kv
