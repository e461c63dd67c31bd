/*
 * Checks that parseConfiguration turns twelve items in a fixed order into a configuration and
 * gives an empty result for text it refuses.
 */
#include "runtime/configuration.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Configuration, ReadsTwelveItemsSeparatedByCommasOrLineEnds) {
    // A comma, CR LF and a bare line feed each separate items, while the comma inside the quoted
    // title stays in it. A backslash before a closing quote is an ordinary character and does not
    // escape the quote.
    const auto config = parseConfiguration(
        "1000,500\r\n\"ASCII.PRS\"\r\n10,monochrome,\"C:\",\"\\DATA\\\"\n\"inspect.fil\\\"\r\n"
        "\"CITY OF SPRINGFIELD, ILLINOIS\",SPRINGFIELD,IL,\"62701\"\r\n");
    // Ends the test here on an empty result, before the lines below dereference it.
    ASSERT_TRUE(config);
    EXPECT_EQ(config->firstPermitNumber, 1000);
    EXPECT_EQ(config->normalRangeSize, 500);
    EXPECT_EQ(config->printerFileName, "ASCII.PRS");
    EXPECT_EQ(config->leftMarginWidth, 10);
    EXPECT_TRUE(config->monochrome());
    EXPECT_EQ(config->dataDrive, "C:");
    EXPECT_EQ(config->dataPath, "\\DATA\\");
    EXPECT_EQ(config->historyPrefix, "inspect.fil\\");
    EXPECT_EQ(config->jurisdictionTitle, "CITY OF SPRINGFIELD, ILLINOIS");
    EXPECT_EQ(config->defaultZip, "62701");
}

TEST(Configuration, RefusesFilesItCannotRunOn) {
    // Items three to twelve with their leading comma, so a case built on it is wrong only in its
    // first two items.
    const std::string rest = ",\"ASCII.PRS\",10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z";
    struct Case {
        const char* why;
        std::string text;
    } cases[] = {
        {"eleven items", "1000,500,\"ASCII.PRS\",10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S"},
        {"empty file", ""},
        {"first number not a number", "abc,500" + rest},
        {"first number empty", ",500" + rest},
        {"range with trailing letters", "1000,50x" + rest},
        {"first number beyond 32 bits", "99999999999,500" + rest},
        {"negative margin", "1000,500,\"ASCII.PRS\",-1,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z"},
        {"printer file above the data directory",
         "1000,500,\"..\\P.PRS\",10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z"},
        {"printer file in a folder", "1000,500,P/P.PRS,10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z"},
        {"printer file on a drive", "1000,500,C:P.PRS,10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z"},
        {"no printer file", "1000,500,,10,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z"},
    };
    for (const auto& c : cases) EXPECT_FALSE(parseConfiguration(c.text)) << c.why;
}

TEST(Configuration, TakesPermitNumbersBeyondSixteenBits) {
    // The margin of 0 is accepted here, where -1 is refused above, and the last item needs no line
    // end after it.
    const auto config =
        parseConfiguration("40000,500,\"ASCII.PRS\",0,COLOR,C:,\\D\\,inspect.fil\\,T,C,S,Z");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->firstPermitNumber, 40000);
    EXPECT_FALSE(config->monochrome());
}

}  // namespace
}  // namespace kv
