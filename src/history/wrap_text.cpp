#include "history/wrap_text.h"

#include <algorithm>

namespace kv {
namespace {

constexpr std::size_t kLaterLineLimit = 78;
constexpr std::size_t kLaterLineSearchStart = 3;

// Takes the first line off rest: up to the last blank at a position (counted from 1) from
// `from` to `limit`, the blank dropped; without such a blank, the first `limit` characters.
std::string takeLine(std::string& rest, std::size_t from, std::size_t limit) {
    const std::size_t last = std::min(limit, rest.size());
    for (std::size_t position = last; position >= from && position >= 1; --position) {
        if (rest[position - 1] == ' ') {
            std::string line = rest.substr(0, position - 1);
            rest.erase(0, position);
            return line;
        }
    }
    std::string line = rest.substr(0, limit);
    rest.erase(0, line.size());
    return line;
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, const WrapRule& rule) {
    if (text.size() <= rule.fits) return {std::string(text)};
    std::string rest(text);
    if (rule.blankAdded) rest.push_back(' ');
    std::vector<std::string> lines;
    lines.push_back(takeLine(rest, 1, rule.firstLimit));
    while (rest.size() > kLaterLineLimit) {
        lines.push_back(takeLine(rest, kLaterLineSearchStart, kLaterLineLimit));
    }
    lines.push_back(std::move(rest));
    return lines;
}

}  // namespace kv
