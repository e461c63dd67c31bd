#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace kv {

// Keys print by name in failure messages.
void PrintTo(const Key& key, std::ostream* os) {
    if (key.isChar() && (key.ch < 0x20 || key.ch >= 0x7F)) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%02X", key.ch);
        *os << text;
    } else {
        *os << keyName(key);
    }
}

namespace {

Key ch(char c) {
    return Key::character(static_cast<std::uint8_t>(c));
}
Key byte(int b) {
    return Key::character(static_cast<std::uint8_t>(b));
}
Key named(KeyCode code) {
    return Key::named(code);
}
Key fn(int n) {
    return Key::function(n);
}

// The input with its control and high bytes spelled out, for failure messages.
std::string visible(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0x1B) {
            out += "ESC ";
        } else if (b < 0x20 || b >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X ", b);
            out += hex;
        } else {
            out += static_cast<char>(b);
        }
    }
    return out;
}

struct Case {
    std::string input;
    std::vector<Key> keys;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> table = {
        // Plain keys.
        {"aZ 9~", {ch('a'), ch('Z'), ch(' '), ch('9'), ch('~')}},
        {"\r", {named(KeyCode::Enter)}},
        {"\n", {named(KeyCode::Enter)}},
        {"\x7f", {named(KeyCode::Backspace)}},
        {"\x08", {named(KeyCode::Backspace)}},
        {"\t", {named(KeyCode::Tab)}},
        {"\x1b[Z", {named(KeyCode::Tab)}},
        // Control bytes that are no key are dropped.
        {std::string("\x01\x03\x1f\x00q", 5), {ch('q')}},

        // xterm: F1-F4 as SS3, F5-F12 as CSI n ~.
        {"\x1bOP\x1bOQ\x1bOR\x1bOS", {fn(1), fn(2), fn(3), fn(4)}},
        {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~", {fn(5), fn(6), fn(7), fn(8)}},
        {"\x1b[20~\x1b[21~\x1b[23~\x1b[24~", {fn(9), fn(10), fn(11), fn(12)}},
        // VT220 and rxvt F1-F5.
        {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", {fn(1), fn(2), fn(3), fn(4)}},
        // Linux console F1-F5.
        {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {fn(1), fn(2), fn(3), fn(4), fn(5)}},
        // Modifiers are ignored: Shift-F1, Ctrl-F5, Ctrl-Up, Shift-F2 in SS3 form, rxvt.
        {"\x1b[1;2P", {fn(1)}},
        {"\x1b[15;5~", {fn(5)}},
        {"\x1b[1;5A", {named(KeyCode::Up)}},
        {"\x1bO2Q", {fn(2)}},
        {"\x1b[2$\x1b[3^\x1b[5@", {named(KeyCode::Ins), named(KeyCode::Del), named(KeyCode::PgUp)}},

        // Arrows: normal (CSI), application (SS3) and rxvt's modified forms.
        {"\x1b[A\x1b[B\x1b[C\x1b[D",
         {named(KeyCode::Up), named(KeyCode::Down), named(KeyCode::Right), named(KeyCode::Left)}},
        {"\x1bOA\x1bOB\x1bOC\x1bOD",
         {named(KeyCode::Up), named(KeyCode::Down), named(KeyCode::Right), named(KeyCode::Left)}},
        {"\x1b[a\x1bOd", {named(KeyCode::Up), named(KeyCode::Left)}},

        // The editing keys in every form.
        {"\x1b[1~\x1b[7~\x1b[H\x1bOH",
         {named(KeyCode::Home), named(KeyCode::Home), named(KeyCode::Home), named(KeyCode::Home)}},
        {"\x1b[4~\x1b[8~\x1b[F\x1bOF",
         {named(KeyCode::End), named(KeyCode::End), named(KeyCode::End), named(KeyCode::End)}},
        {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
         {named(KeyCode::Ins), named(KeyCode::Del), named(KeyCode::PgUp), named(KeyCode::PgDn)}},

        // The application keypad types its characters.
        {"\x1bOp\x1bOy\x1bOk\x1bOM", {ch('0'), ch('9'), ch('+'), named(KeyCode::Enter)}},

        // Esc followed by a byte that starts no sequence: Esc, then that key.
        {"\x1bx", {named(KeyCode::Esc), ch('x')}},
        {"\x1b\r", {named(KeyCode::Esc), named(KeyCode::Enter)}},
        {"\x1b\x1b[A", {named(KeyCode::Esc), named(KeyCode::Up)}},
        // An Esc at the end of the input: resolved when the wait ends.
        {"\x1b", {named(KeyCode::Esc)}},
        {"q\x1b", {ch('q'), named(KeyCode::Esc)}},
        // An unfinished sequence when the wait ends was typed key by key.
        {"\x1bO", {named(KeyCode::Esc), ch('O')}},
        {"\x1b[1;", {named(KeyCode::Esc), ch('['), ch('1'), ch(';')}},

        // Unknown sequences and terminal reports are consumed whole.
        {"\x1b[200~a\x1b[201~", {ch('a')}},
        {"\x1b[?1;2cb", {ch('b')}},
        {"\x1b[99~\x1b[9X\x1b[1 qc\x1bOZ", {ch('c')}},
        {"\x1b[[Zd", {ch('d')}},
        // A sequence broken off by a control byte is dropped; the byte counts.
        {"\x1b[1\rX", {named(KeyCode::Enter), ch('X')}},
        {"\x1b[1\x1b[B", {named(KeyCode::Down)}},
        // An endless sequence is skipped up to its final byte.
        {"\x1b[" + std::string(200, '1') + "~z", {ch('z')}},
        {"\x1bO" + std::string(200, ';') + "Pz", {ch('z')}},
        {"\x1b[" + std::string(40, '1') + " qz", {ch('z')}},
        {"\x1b[" + std::string(40, '1') + "\rz", {named(KeyCode::Enter), ch('z')}},

        // UTF-8 text becomes code page 437.
        {"\xc3\xa9", {byte(0x82)}},
        {"\xe2\x95\x94\xe2\x96\x88", {byte(0xC9), byte(0xDB)}},
        {"\xc3\x84\xc3\x96", {byte(0x8E), byte(0x99)}},
        // Characters without a code page 437 byte are dropped.
        {"\xe2\x82\xac\xf0\x9f\x98\x80x", {ch('x')}},
        // Malformed UTF-8: stray continuation, cut-off start, overlong form, surrogate, 0xFF.
        {"\x80"
         "a",
         {ch('a')}},
        {"\xc3"
         "a",
         {ch('a')}},
        {"\xe0\x80\x80"
         "b",
         {ch('b')}},
        {"\xc0\xaf"
         "b",
         {ch('b')}},
        {"\xed\xa0\x80"
         "c",
         {ch('c')}},
        {"\xff\xfe"
         "d",
         {ch('d')}},
        {"\xe2\x95", {}},

        // One chunk holding several keys is several keys.
        {"\x1b[A\x1b[Bxy\r",
         {named(KeyCode::Up), named(KeyCode::Down), ch('x'), ch('y'), named(KeyCode::Enter)}},
    };
    return table;
}

std::vector<Key> feedWhole(const std::string& input) {
    KeyDecoder decoder;
    std::vector<Key> keys = decoder.feed(input);
    for (const Key& key : decoder.flush()) keys.push_back(key);
    return keys;
}

// The terminal's bytes may come one read at a time: no time passes between them.
std::vector<Key> feedByteByByte(const std::string& input) {
    KeyDecoder decoder;
    std::vector<Key> keys;
    for (const char c : input) {
        for (const Key& key : decoder.feed(std::string_view(&c, 1))) keys.push_back(key);
    }
    for (const Key& key : decoder.flush()) keys.push_back(key);
    return keys;
}

TEST(KeyDecoder, DecodesEveryFormWhetherWholeOrByteByByte) {
    for (const Case& c : cases()) {
        EXPECT_EQ(feedWhole(c.input), c.keys) << "input: " << visible(c.input);
        EXPECT_EQ(feedByteByByte(c.input), c.keys)
            << "input fed byte by byte: " << visible(c.input);
    }
}

TEST(KeyDecoder, NothingIsHeldOnceAKeyIsComplete) {
    for (const Case& c : cases()) {
        KeyDecoder decoder;
        decoder.feed(c.input);
        decoder.flush();
        EXPECT_FALSE(decoder.pending()) << "input: " << visible(c.input);
        EXPECT_EQ(decoder.waitLeftMs(), -1) << "input: " << visible(c.input);
    }
}

// Input arriving with time passing in between.
struct Step {
    std::string bytes;
    int elapsedMs;  // since the step before
};

struct TimedCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<Key> keys;  // after the last step, without a flush
};

TEST(KeyDecoder, ALoneEscIsResolvedByTheWait) {
    const int wait = KeyDecoder::kEscapeWaitMs;
    const TimedCase cases[] = {
        {"Esc before the wait ends", {{"\x1b", 0}, {"", wait - 1}}, {}},
        {"Esc when the wait ends", {{"\x1b", 0}, {"", wait - 1}, {"", 1}}, {named(KeyCode::Esc)}},
        {"the rest of a sequence in time",
         {{"\x1b", 0}, {"[", 20}, {"A", 20}},
         {named(KeyCode::Up)}},
        {"the wait counts from the last byte",
         {{"\x1b", 0}, {"[1", wait - 1}, {"5~", wait - 1}},
         {fn(5)}},
        {"bytes after the wait are typed after Esc",
         {{"\x1b", 0}, {"[A", wait}},
         {named(KeyCode::Esc), ch('['), ch('A')}},
        {"an unfinished sequence times out key by key",
         {{"\x1b[2", 0}, {"", wait}},
         {named(KeyCode::Esc), ch('['), ch('2')}},
        {"half a character times out unseen", {{"\xe2\x95", 0}, {"", wait}, {"a", 0}}, {ch('a')}},
        {"an overlong sequence ends with the wait",
         {{"\x1b[" + std::string(100, '1'), 0}, {"", wait}, {"2~", 0}},
         {ch('2'), ch('~')}},
    };
    for (const TimedCase& c : cases) {
        KeyDecoder decoder;
        std::vector<Key> keys;
        for (const Step& step : c.steps) {
            for (const Key& key : decoder.feed(step.bytes, step.elapsedMs)) keys.push_back(key);
        }
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

TEST(KeyDecoder, SaysHowLongTheWaitHasLeft) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.waitLeftMs(), -1);
    decoder.feed("\x1b");
    EXPECT_TRUE(decoder.pending());
    EXPECT_EQ(decoder.waitLeftMs(), KeyDecoder::kEscapeWaitMs);
    decoder.feed("", 30);
    EXPECT_EQ(decoder.waitLeftMs(), KeyDecoder::kEscapeWaitMs - 30);
    decoder.feed("[", 10);  // a new byte starts the wait again
    EXPECT_EQ(decoder.waitLeftMs(), KeyDecoder::kEscapeWaitMs);
    EXPECT_EQ(decoder.feed("B"), std::vector<Key>{named(KeyCode::Down)});
    EXPECT_EQ(decoder.waitLeftMs(), -1);
}

}  // namespace
}  // namespace kv
