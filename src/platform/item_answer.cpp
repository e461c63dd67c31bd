/*
 * Turns one typed line into a text or a number, with an empty result telling the caller to ask
 * again. Both parsers first trim spaces and tabs, and the number parser checks the whole shape by
 * hand before strtod sees it.
 */
#include "platform/item_answer.h"

#include <cctype>
#include <cstdlib>

namespace kv {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string> parseItemAnswer(std::string_view line) {
    std::string_view s = trimBlanks(line);
    if (!s.empty() && s.front() == '"') {
        s.remove_prefix(1);
        const auto close = s.find('"');
        // With no closing quote the answer runs to the end of the trimmed line, commas included.
        if (close == std::string_view::npos) return std::string(s);
        if (!trimBlanks(s.substr(close + 1)).empty()) return std::nullopt;
        return std::string(s.substr(0, close));
    }
    if (s.find(',') != std::string_view::npos) return std::nullopt;
    return std::string(s);
}

std::optional<double> parseNumberAnswer(std::string_view line) {
    const std::string_view s = trimBlanks(line);
    if (s.empty()) return 0.0;
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "+" and "." do not.
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    std::string text(s);
    // strtod knows no D exponent: "1.5D3" becomes "1.5E3", 1500. Only the exponent letter can
    // match here.
    for (char& c : text) {
        if (c == 'D' || c == 'd') c = 'E';
    }
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace kv
