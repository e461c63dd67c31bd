/*
 * Checks byte by byte what stored text turns into before it is printed, with control bytes
 * replaced and the length unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/text.h"

namespace kv {
namespace {

TEST(PrintableText, ControlBytesBecomeQuestionMarksAndGraphicsStay) {
    // The zero bytes need a string built with an explicit length, as a plain literal would end at
    // the first of them.
    const struct {
        const char* what;
        std::string stored;
        std::string printable;
    } cases[] = {
        {"plain text", "SMITH & SONS, INC. ~", "SMITH & SONS, INC. ~"},
        {"an escape sequence", "A\x1b[2JB", "A?[2JB"},
        {"line ends, form feed, tab and bell", "\r\n\f\t\a", "?????"},
        {"delete", "X\x7fY", "X?Y"},
        {"code page 437 letters and graphics", "\x82\xc9\xcd\xbb\xdb\xff",
         "\x82\xc9\xcd\xbb\xdb\xff"},
        {"byte 0 of a slot never written is a blank", std::string("AB\0\0", 4), "AB  "},
    };
    for (const auto& c : cases) EXPECT_EQ(printableText(c.stored), c.printable) << c.what;
}

}  // namespace
}  // namespace kv
