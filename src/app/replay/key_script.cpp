/*
 * Turns key script text into the queue of keys and snapshot requests that drives a replay.
 * parseKeyScript walks the text with one index: it skips line ends, hands the name inside angle
 * brackets to token, and passes anything else through decodeUtf8 and the code page 437 mapping.
 * Each step moves the index past what it consumed. The first error throws UsageError, so no
 * half-read queue reaches the caller.
 */
#include "app/replay/key_script.h"

#include <array>
#include <optional>
#include <utility>

#include "common/text.h"
#include "platform/cp437.h"

namespace kv {
namespace {

// Gives nothing for an unknown name, which leaves the error to parseKeyScript, where the name is
// still spelled as typed.
std::optional<ScriptItem> token(const std::string& name) {
    static const std::array<std::pair<const char*, KeyCode>, 14> kNamed = {{
        {"ENTER", KeyCode::Enter},
        {"ESC", KeyCode::Esc},
        {"BACKSPACE", KeyCode::Backspace},
        {"TAB", KeyCode::Tab},
        {"UP", KeyCode::Up},
        {"DOWN", KeyCode::Down},
        {"LEFT", KeyCode::Left},
        {"RIGHT", KeyCode::Right},
        {"HOME", KeyCode::Home},
        {"END", KeyCode::End},
        {"PGUP", KeyCode::PgUp},
        {"PGDN", KeyCode::PgDn},
        {"INS", KeyCode::Ins},
        {"DEL", KeyCode::Del},
    }};
    const std::string key = upper(name);
    if (key == "SNAP") return Snap{};
    if (key == "LT") return Key::character('<');
    for (const auto& [text, code] : kNamed) {
        if (key == text) return Key::named(code);
    }
    // At most two characters after the F keep std::stoi in range, and a leading zero is refused:
    // F12 gives 12, F13 fails the range test, F05 fails the digit test.
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
        const std::string digits = key.substr(1);
        if (digits.find_first_not_of("0123456789") == std::string::npos && digits[0] != '0') {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12) return Key::function(n);
        }
    }
    return std::nullopt;
}

// Pre: s[i] starts a UTF-8 sequence. Advances i past it.
char32_t decodeUtf8(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, c = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, c = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, c = lead & 0x07u;
    } else {
        throw UsageError("the key script is not valid UTF-8");
    }
    // The index of the last byte needed must lie inside the text: a three-byte character at 4 also
    // uses 5 and 6, so the size must be at least 7.
    if (i + static_cast<std::size_t>(extra) >= s.size()) {
        throw UsageError("the key script is not valid UTF-8");
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) throw UsageError("the key script is not valid UTF-8");
        // Each continuation byte adds six low bits: for C3 A9, 3 shifted left by six is C0, and 29
        // joined to it gives E9.
        c = (c << 6) | (next & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

std::deque<ScriptItem> parseKeyScript(std::string_view script) {
    std::deque<ScriptItem> items;
    std::size_t i = 0;
    while (i < script.size()) {
        const char ch = script[i];
        if (ch == '\r' || ch == '\n') {
            ++i;
            continue;
        }
        if (ch == '<') {
            const std::size_t close = script.find('>', i + 1);
            if (close == std::string_view::npos) {
                throw UsageError("a \"<\" in the key script has no \">\" (type <lt> for \"<\")");
            }
            const std::string name(script.substr(i + 1, close - i - 1));
            const auto item = token(name);
            if (!item) throw UsageError("unknown key token <" + name + ">");
            items.push_back(*item);
            i = close + 1;
            continue;
        }
        // decodeUtf8 advances i itself; another increment here would skip a byte.
        const char32_t c = decodeUtf8(script, i);
        const auto byte = unicodeToCp437(c);
        if (!byte) {
            std::string shown;
            appendUtf8(shown, c);
            throw UsageError("the key script types \"" + shown + "\", which code page 437 lacks");
        }
        items.push_back(Key::character(*byte));
    }
    return items;
}

}  // namespace kv
