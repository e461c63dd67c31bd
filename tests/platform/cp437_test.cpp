/*
 * Checks the code page 437 conversions against iconv for the upper half, against fixed glyphs for
 * control bytes, and from byte to character and back.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace kv {
namespace {

std::string viaIconv(unsigned char byte) {
    iconv_t cd = iconv_open("UTF-8", "CP437");
    // NOLINTNEXTLINE(performance-no-int-to-ptr): (iconv_t)-1 is how iconv_open fails
    if (cd == reinterpret_cast<iconv_t>(-1)) return {};
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* inp = in;
    char* outp = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    // iconv lowers outLeft by the bytes it writes, so a glyph of 3 bytes leaves 5 of 8 and the
    // string returned has length 3.
    iconv(cd, &inp, &inLeft, &outp, &outLeft);
    iconv_close(cd);
    return std::string(out, sizeof out - outLeft);
}

TEST(Cp437, AgreesWithTheSystemsTableForTheUpperHalf) {
    // An int, because an unsigned char cannot pass 0xFF and the loop would never end.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string expected = viaIconv(static_cast<unsigned char>(b));
        ASSERT_FALSE(expected.empty()) << "iconv has no CP437 table";
        EXPECT_EQ(cp437ToUtf8(std::string(1, static_cast<char>(b))), expected) << b;
    }
}

TEST(Cp437, ShowsControlBytesAsScreenGlyphs) {
    EXPECT_EQ(cp437ToUtf8("\x01\x1b\x1f\x7f"), "\u263A\u2190\u25BC\u2302");
    EXPECT_EQ(cp437ToUtf8(std::string(1, '\0')), " ");
    EXPECT_EQ(cp437ToUtf8("\xC9\xCD\xBB\xBA\xC8\xBC\xDB\xDF"), "╔═╗║╚╝█▀");
}

TEST(Cp437, MapsTypedCharactersBackToTheirBytes) {
    for (int b = 0x20; b <= 0xFF; ++b) {
        // 0x7F shows as U+2302 (see the test above) and is not held to the round trip.
        if (b == 0x7F) continue;
        const char32_t c = cp437ToUnicode(static_cast<std::uint8_t>(b));
        EXPECT_EQ(unicodeToCp437(c), static_cast<std::uint8_t>(b)) << b;
    }
    EXPECT_FALSE(unicodeToCp437(U'\u20AC'));  // the euro sign has no byte
}

}  // namespace
}  // namespace kv
