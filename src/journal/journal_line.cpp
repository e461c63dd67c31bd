#include "journal/journal_line.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace kv {
namespace {

constexpr std::size_t kCheckDigits = 8;

}  // namespace

std::uint32_t checkValue(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes a 32-bit length: a long stretch goes in pieces.
    while (!bytes.empty()) {
        const auto piece = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), piece);
        bytes.remove_prefix(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

std::string checkText(std::uint32_t check) {
    char text[kCheckDigits + 1];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(check));
    return text;
}

std::optional<std::uint32_t> parseCheckText(std::string_view text) {
    if (text.size() != kCheckDigits) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string journalLine(const JournalJson& record) {
    // Text that is not UTF-8 (a login name in another encoding) is written with U+FFFD rather
    // than refused: the entry matters more than one character of its author's name.
    const std::string json = record.dump(-1, ' ', false, JournalJson::error_handler_t::replace);
    return checkText(checkValue(json)) + " " + json + "\r\n";
}

std::optional<JournalJson> parseJournalLine(std::string_view line) {
    if (line.size() < kCheckDigits + 1 || line[kCheckDigits] != ' ') return std::nullopt;
    const std::optional<std::uint32_t> check = parseCheckText(line.substr(0, kCheckDigits));
    const std::string_view json = line.substr(kCheckDigits + 1);
    if (!check || *check != checkValue(json)) return std::nullopt;
    JournalJson record = JournalJson::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    return record;
}

void forEachJournalLine(
    std::string_view bytes, std::uint64_t start,
    const std::function<void(std::uint64_t offset, std::string_view line)>& visit) {
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find('\n', pos);
        const bool cut = end == std::string_view::npos;
        std::string_view line = bytes.substr(pos, cut ? std::string_view::npos : end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) visit(start + pos, line);
        pos = cut ? bytes.size() : end + 1;
    }
}

JournalLines parseJournalLines(std::string_view bytes, std::uint64_t start) {
    JournalLines out;
    forEachJournalLine(bytes, start, [&out](std::uint64_t offset, std::string_view line) {
        // A last line without its line end is judged by its check value like any other: cut
        // anywhere but before the line end, it fails.
        std::optional<JournalJson> record = parseJournalLine(line);
        if (record) {
            out.lines.push_back({offset, std::move(*record)});
        } else {
            ++out.damaged;
        }
    });
    return out;
}

bool isDoneLine(std::string_view line) {
    constexpr std::size_t kCheckAndBlank = 9;
    return line.size() > kCheckAndBlank && line.substr(kCheckAndBlank).starts_with("{\"done\":");
}

}  // namespace kv
