/*
 * Checks the reading of comma-separated items and the writing of quoted lines, which have to
 * agree: what quotedLine writes, quotedFields must give back unchanged.
 */
#include "common/items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/quoted_lines.h"

namespace kv {
namespace {

using Items = std::vector<std::string>;

TEST(Items, AreSeparatedByCommasAndLineEnds) {
    // Blank lines give no item, but a comma promises one, even before a line end or the end of the
    // text. Blanks are kept only inside quotes, and the byte 0x1A ends the text.
    const struct {
        const char* text;
        Items items;
    } cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a\nb\n", {"a", "b"}},
        {"  a  ,  b  ", {"a", "b"}},
        {"\"x, y\",z", {"x, y", "z"}},
        {"\"  padded  \"", {"  padded  "}},
        {"\"open quote", {"open quote"}},
        {"\"q\"junk,next", {"q", "next"}},
        {"a,,b", {"a", "", "b"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\nb", {"a", "b"}},
        {"", {}},
        {"\r\n", {}},
        {"a,", {"a", ""}},
        {"a\x1a"
         "b",
         {"a"}},
        {"                              01-----JOHN SMITH\r\n", {"01-----JOHN SMITH"}},
    };
    for (const auto& c : cases) EXPECT_EQ(readItems(c.text), c.items) << c.text;
}

TEST(QuotedLines, QuoteEachFieldAndReplaceTypedQuotes) {
    EXPECT_EQ(quotedLine({"00124030597*", "He said \"OK\""}),
              "\"00124030597*\",\"He said ~OK~\"\r\n");
    EXPECT_EQ(quotedLine({"a", "b, c", ""}), "\"a\",\"b, c\",\"\"\r\n");
}

TEST(QuotedLines, ReadBackWhatWasWritten) {
    // The comma and the leading blanks would be lost without the quotes.
    const std::string line = quotedLine({"00124030597*", "note, with comma", "  x"});
    EXPECT_EQ(quotedFields(line), (Items{"00124030597*", "note, with comma", "  x"}));
}

}  // namespace
}  // namespace kv
