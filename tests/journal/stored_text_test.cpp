#include "journal/stored_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

TEST(StoredText, EveryByteComesBackExactly) {
    std::string every;
    for (int b = 0; b < 256; ++b) every.push_back(static_cast<char>(b));
    const std::string text = exactText(every);
    EXPECT_EQ(bytesOfExactText(text), every);
    EXPECT_EQ(exactText("~01234 MAIN"), "~01234 MAIN");
}

TEST(StoredText, BytesStandAsTheirGlyphs) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    const Case cases[] = {
        {std::string(1, '\0'), std::string(1, '\0')},
        {"\x01", "\u263A"},
        {"\r\n", "\u266A\u25D9"},
        {"\x7F", "\u2302"},
        {"\x81", "\u00FC"},
        {"\xC9\xCD\xBB", "\u2554\u2550\u2557"},
        {"\xFF", "\u00A0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exactText(c.bytes), c.text) << c.text;
        EXPECT_EQ(bytesOfExactText(c.text), c.bytes) << c.text;
    }
}

TEST(StoredText, TextNoByteCouldHaveMadeIsRefused) {
    const char* cases[] = {
        "\u20AC",        // a euro sign: no byte of code page 437
        "\xC3",          // a sequence cut short
        "\xC0\xAF",      // an overlong form of "/"
        "\xED\xA0\x80",  // a surrogate
        "\xFF",          // no lead byte at all
        "\x80",          // a continuation byte alone
        "A\xE2\x94",     // cut in a three-byte sequence
    };
    for (const char* text : cases) EXPECT_FALSE(bytesOfExactText(text)) << text;
}

TEST(StoredText, AReaderSeesTheFieldWithoutItsFill) {
    EXPECT_EQ(readableText("625000  "), "625000");
    EXPECT_EQ(readableText("  1500"), "  1500");
    EXPECT_EQ(readableText(std::string(5, '\0')), "");
    EXPECT_EQ(readableText("     "), "");
    EXPECT_EQ(readableText("M\x81LLER  "), "M\u00FCLLER");
}

// What a reader of the journal shows or prints: the stored bytes again where the text has them.
TEST(StoredText, TextOfTheJournalTurnsBackIntoCodePageBytesWithAQuestionMarkForTheRest) {
    struct Case {
        std::string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"SMITH & SONS", "SMITH & SONS"},
        {"M\u00FCller", "M\x81ller"},
        {"\u2554\u2550\u2557", "\xC9\xCD\xBB"},
        {"5 \u20AC", "5 ?"},     // no byte shows a euro sign
        {"a\xC3", "a?"},         // cut short
        {"\xFF\xFEok", "??ok"},  // no UTF-8 at all
        {readableText("JOHN\x01  "), "JOHN\x01"},
    };
    for (const Case& c : cases) EXPECT_EQ(codePageText(c.text), c.bytes) << c.text;
}

}  // namespace
}  // namespace kv
