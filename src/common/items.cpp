/*
 * Splits a text into items in one pass, the index i moving past one item and its separator per
 * round. afterComma carries over to the next round whether a comma has just promised another item,
 * which tells an empty item from a blank line.
 */
#include "common/items.h"

namespace kv {
namespace {

constexpr char kEndOfText = '\x1a';

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Pre: text[i] is CR or LF. Returns the index after the line end (CR LF, CR or LF).
std::size_t skipLineEnd(std::string_view text, std::size_t i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') return i + 2;
    return i + 1;
}

}  // namespace

std::vector<std::string> readItems(std::string_view text) {
    if (const auto stop = text.find(kEndOfText); stop != std::string_view::npos) {
        text = text.substr(0, stop);
    }
    std::vector<std::string> items;
    std::size_t i = 0;
    bool afterComma = false;
    while (true) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i >= text.size()) {
            // A comma at the very end still owes an item: "a," gives "a" and an empty one.
            if (afterComma) items.emplace_back();
            break;
        }
        if (isLineEnd(text[i])) {
            if (afterComma) items.emplace_back();
            afterComma = false;
            i = skipLineEnd(text, i);
            continue;
        }
        std::string item;
        if (text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            // Without a closing quote the item takes the rest of the text, line ends included.
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            item.assign(text.substr(i + 1, end - i - 1));
            i = end == text.size() ? end : end + 1;
            while (i < text.size() && text[i] != ',' && !isLineEnd(text[i])) ++i;
        } else {
            const std::size_t start = i;
            while (i < text.size() && text[i] != ',' && !isLineEnd(text[i])) ++i;
            item.assign(text.substr(start, i - start));
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
        }
        items.push_back(std::move(item));
        // Only a comma sets this: "a,", a line end and "b" give "a", an empty item and "b",
        // whereas a blank line between "a" and "b" adds nothing.
        afterComma = i < text.size() && text[i] == ',';
        if (afterComma) {
            ++i;
        } else if (i < text.size()) {
            i = skipLineEnd(text, i);
        }
    }
    return items;
}

}  // namespace kv
