/*
 * Text helpers that work byte by byte on ASCII rules, without the locale. Trimming removes blanks
 * alone, so tabs and line ends stay. The functions that return strings make copies, while
 * splitLines returns views into the caller's text, which must outlive them.
 */
#include "common/text.h"

namespace kv {
namespace {

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string trimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

std::string trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return trimRight(text);
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperLetter(c);
    return out;
}

bool allDigits(std::string_view text) {
    // The search finds nothing wrong in an empty text, so that case is refused separately.
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upperLetter(a[i]) != upperLetter(b[i])) return false;
    }
    return true;
}

std::string padRight(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string padLeft(std::string_view text, std::size_t width) {
    // Cut before the subtraction below: with a text longer than width, the unsigned difference
    // would wrap to a huge count.
    text = text.substr(0, width);
    return std::string(width - text.size(), ' ') + std::string(text);
}

std::string repeat(char ch, std::size_t count) {
    return std::string(count, ch);
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // Steps over the line feed, or past the end after the last line, which stops the loop. A
        // closing line feed adds no empty line: "a\n\nb\n" gives "a", "" and "b".
        start = end + 1;
    }
    return lines;
}

std::string printableText(std::string_view stored) {
    std::string text(stored);
    for (char& c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the test for
        // control characters below; as unsigned they are kept.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            c = ' ';
        } else if (byte < 0x20 || byte == 0x7f) {
            c = '?';
        }
    }
    return text;
}

}  // namespace kv
