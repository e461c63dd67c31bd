#include "platform/key_decoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/cp437.h"

// The sequences are those of xterm's ctlseqs document ("PC-Style Function Keys", "VT220-Style
// Function Keys"), rxvt's rxvt(7) key table and the Linux console's console_codes(4).
namespace kv {
namespace {

constexpr std::uint8_t kEsc = 0x1B;
// A control sequence longer than this is no key of any terminal: it is dropped, however long it
// grows, without being held.
constexpr std::size_t kMaxSequence = 32;

bool inRange(std::uint8_t b, std::uint8_t low, std::uint8_t high) {
    return b >= low && b <= high;
}
bool isParameterByte(std::uint8_t b) {
    return inRange(b, 0x30, 0x3F);
}
bool isIntermediateByte(std::uint8_t b) {
    return inRange(b, 0x20, 0x2F);
}
bool isFinalByte(std::uint8_t b) {
    return inRange(b, 0x40, 0x7E);
}

std::uint8_t byteAt(std::string_view bytes, std::size_t i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

// What a complete piece of input means.
struct Token {
    std::size_t length = 0;  // bytes it takes
    std::optional<Key> key;  // none: the bytes are dropped
    bool overlong = false;   // a control sequence too long to hold: skip up to its final byte
};

Token keyToken(std::size_t length, Key key) {
    return Token{length, key, false};
}
Token dropToken(std::size_t length) {
    return Token{length, std::nullopt, false};
}

// Pre: bytes[0..length) is a control sequence grown too long to be a key. It is dropped up to
// and with its final byte; when that has not come yet, the decoder skips on up to it.
Token skipToFinal(std::string_view bytes, std::size_t length) {
    std::size_t i = length;
    while (i < bytes.size() &&
           (isParameterByte(byteAt(bytes, i)) || isIntermediateByte(byteAt(bytes, i))))
        ++i;
    if (i == bytes.size()) return Token{i, std::nullopt, true};
    return dropToken(isFinalByte(byteAt(bytes, i)) ? i + 1 : i);
}

// The first parameter of a control sequence (0 when absent); later ones carry the modifiers.
int firstParameter(std::string_view parameters) {
    int value = 0;
    for (const char c : parameters) {
        if (c < '0' || c > '9') break;
        value = std::min(value * 10 + (c - '0'), 10000);
    }
    return value;
}

// The VT220 and rxvt "CSI n ~" keys (rxvt ends modified ones with $, ^ or @ instead).
std::optional<Key> numberedKey(int n) {
    switch (n) {
        case 1:
        case 7:
            return Key::named(KeyCode::Home);
        case 2:
            return Key::named(KeyCode::Ins);
        case 3:
            return Key::named(KeyCode::Del);
        case 4:
        case 8:
            return Key::named(KeyCode::End);
        case 5:
            return Key::named(KeyCode::PgUp);
        case 6:
            return Key::named(KeyCode::PgDn);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return Key::function(n - 10);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return Key::function(n - 11);
        case 23:
        case 24:
            return Key::function(n - 12);
        default:
            return std::nullopt;
    }
}

// Final bytes that mean the same key after CSI and after SS3.
std::optional<Key> letterKey(std::uint8_t final) {
    switch (final) {
        case 'A':
        case 'a':
            return Key::named(KeyCode::Up);  // lower case: rxvt with Shift or Ctrl
        case 'B':
        case 'b':
            return Key::named(KeyCode::Down);
        case 'C':
        case 'c':
            return Key::named(KeyCode::Right);
        case 'D':
        case 'd':
            return Key::named(KeyCode::Left);
        case 'H':
            return Key::named(KeyCode::Home);
        case 'F':
            return Key::named(KeyCode::End);
        case 'P':
        case 'Q':
        case 'R':
        case 'S':
            return Key::function(final - 'P' + 1);
        default:
            return std::nullopt;
    }
}

std::optional<Key> csiKey(std::string_view parameters, bool intermediates, std::uint8_t final) {
    // A private marker starts a terminal's report, never a key.
    if (intermediates || (!parameters.empty() && parameters[0] >= '<')) return std::nullopt;
    switch (final) {
        case '~':
        case '$':
        case '^':
        case '@':
            return numberedKey(firstParameter(parameters));
        case 'Z':
            return Key::named(KeyCode::Tab);  // Shift-Tab
        default:
            return letterKey(final);
    }
}

// The application keypad (SS3 j..y) types its characters; SS3 M is its Enter.
std::optional<Key> ss3Key(std::uint8_t final) {
    static constexpr std::string_view kKeypad = "*+,-./0123456789";
    if (inRange(final, 'j', 'y'))
        return Key::character(static_cast<std::uint8_t>(kKeypad[final - 'j']));
    switch (final) {
        case 'M':
            return Key::named(KeyCode::Enter);
        case 'I':
            return Key::named(KeyCode::Tab);
        case 'X':
            return Key::character('=');
        default:
            return letterKey(final);
    }
}

// Pre: bytes starts with ESC [. Linux console F1-F5 are ESC [ [ A .. ESC [ [ E.
std::optional<Token> scanCsi(std::string_view bytes) {
    if (bytes.size() < 3) return std::nullopt;
    if (byteAt(bytes, 2) == '[') {
        if (bytes.size() < 4) return std::nullopt;
        const std::uint8_t last = byteAt(bytes, 3);
        if (inRange(last, 'A', 'E')) return keyToken(4, Key::function(last - 'A' + 1));
        return dropToken(isFinalByte(last) ? 4 : 3);
    }
    std::size_t i = 2;
    while (i < bytes.size() && isParameterByte(byteAt(bytes, i))) ++i;
    const std::string_view parameters = bytes.substr(2, i - 2);
    if (i >= kMaxSequence) return skipToFinal(bytes, i);
    // rxvt: ESC [ 2 $ is Shift-Ins, although $ is an intermediate byte elsewhere.
    if (i < bytes.size() && bytes[i] == '$' && !parameters.empty() &&
        std::all_of(parameters.begin(), parameters.end(),
                    [](char c) { return c >= '0' && c <= '9'; })) {
        return Token{i + 1, csiKey(parameters, false, '$'), false};
    }
    const std::size_t intermediatesStart = i;
    while (i < bytes.size() && isIntermediateByte(byteAt(bytes, i))) ++i;
    if (i >= kMaxSequence) return skipToFinal(bytes, i);
    if (i == bytes.size()) return std::nullopt;
    const std::uint8_t final = byteAt(bytes, i);
    // Any other byte breaks the sequence off; that byte is read afresh.
    if (!isFinalByte(final)) return dropToken(i);
    return Token{i + 1, csiKey(parameters, i > intermediatesStart, final), false};
}

// Pre: bytes starts with ESC O. Some terminals put modifier digits between O and the final.
std::optional<Token> scanSs3(std::string_view bytes) {
    std::size_t i = 2;
    while (i < bytes.size() && isParameterByte(byteAt(bytes, i))) ++i;
    if (i >= kMaxSequence) return skipToFinal(bytes, i);
    if (i == bytes.size()) return std::nullopt;
    const std::uint8_t final = byteAt(bytes, i);
    if (!isFinalByte(final)) return dropToken(i);
    return Token{i + 1, ss3Key(final), false};
}

// Pre: bytes starts with a byte of 0x80 or more. Strict UTF-8: overlong forms, surrogates and
// stray continuation bytes are malformed; the longest malformed start is dropped.
std::optional<Token> scanUtf8(std::string_view bytes) {
    const std::uint8_t lead = byteAt(bytes, 0);
    std::size_t length = 0;
    std::uint8_t secondLow = 0x80;
    std::uint8_t secondHigh = 0xBF;
    char32_t value = 0;
    if (inRange(lead, 0xC2, 0xDF)) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (inRange(lead, 0xE0, 0xEF)) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (inRange(lead, 0xF0, 0xF4)) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return dropToken(1);
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= bytes.size()) return std::nullopt;
        const std::uint8_t b = byteAt(bytes, k);
        const bool valid = k == 1 ? inRange(b, secondLow, secondHigh) : inRange(b, 0x80, 0xBF);
        if (!valid) return dropToken(k);
        value = (value << 6) | (b & 0x3Fu);
    }
    const auto cp437 = unicodeToCp437(value);
    if (!cp437) return dropToken(length);
    return keyToken(length, Key::character(*cp437));
}

// The meaning of the input at the start of bytes; nullopt while it is the unfinished start of
// a sequence or character. Pre: bytes is not empty.
std::optional<Token> scan(std::string_view bytes) {
    const std::uint8_t b = byteAt(bytes, 0);
    if (b == kEsc) {
        if (bytes.size() < 2) return std::nullopt;
        if (bytes[1] == '[') return scanCsi(bytes);
        if (bytes[1] == 'O') return scanSs3(bytes);
        return keyToken(1, Key::named(KeyCode::Esc));  // the next byte is a key of its own
    }
    if (b >= 0x80) return scanUtf8(bytes);
    switch (b) {
        case '\r':
        case '\n':
            return keyToken(1, Key::named(KeyCode::Enter));
        case 0x08:
        case 0x7F:
            return keyToken(1, Key::named(KeyCode::Backspace));
        case '\t':
            return keyToken(1, Key::named(KeyCode::Tab));
        default:
            break;
    }
    if (b < 0x20) return dropToken(1);
    return keyToken(1, Key::character(b));
}

}  // namespace

std::vector<Key> KeyDecoder::feed(std::string_view bytes, int elapsedMs) {
    std::vector<Key> out;
    if (pending()) {
        heldForMs_ += std::max(elapsedMs, 0);
        // The wait ran out before these bytes came: what was held was typed by itself.
        if (heldForMs_ >= kEscapeWaitMs) decode(true, out);
    }
    held_.append(bytes);
    decode(false, out);
    if (!bytes.empty()) heldForMs_ = 0;
    return out;
}

std::vector<Key> KeyDecoder::flush() {
    std::vector<Key> out;
    decode(true, out);
    return out;
}

int KeyDecoder::waitLeftMs() const {
    if (!pending()) return -1;
    return std::max(kEscapeWaitMs - heldForMs_, 0);
}

// endOfInput: no more bytes will complete what is held.
void KeyDecoder::decode(bool endOfInput, std::vector<Key>& out) {
    const std::string_view input = held_;
    std::size_t pos = 0;
    while (pos < input.size()) {
        const std::uint8_t b = byteAt(input, pos);
        if (skippingSequence_) {
            if (isParameterByte(b) || isIntermediateByte(b)) {
                ++pos;
                continue;
            }
            skippingSequence_ = false;
            if (isFinalByte(b)) {
                ++pos;
                continue;
            }
        }
        const std::optional<Token> token = scan(input.substr(pos));
        if (!token) {
            if (!endOfInput) break;
            // An Esc nothing followed in time was typed alone; half a character is dropped.
            if (b == kEsc) out.push_back(Key::named(KeyCode::Esc));
            ++pos;
            continue;
        }
        if (token->key) out.push_back(*token->key);
        skippingSequence_ = token->overlong;
        pos += token->length;
    }
    held_.erase(0, pos);
    if (endOfInput) {
        skippingSequence_ = false;
        heldForMs_ = 0;
    }
}

}  // namespace kv
