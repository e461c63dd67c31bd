#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "journal/journal_line.h"

// Typed reads of a journal record's members: empty when the member is missing or of another
// kind, so that a line of a shape this program does not know is skipped, never trusted.
namespace kv::json_fields {

inline std::optional<std::string> text(const JournalJson& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

template <class Number>
std::optional<Number> number(const JournalJson& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number_integer()) return std::nullopt;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<Number>::max())) {
            return std::nullopt;
        }
        return static_cast<Number>(value);
    }
    const auto value = found->get<std::int64_t>();
    if (value < static_cast<std::int64_t>(std::numeric_limits<Number>::min()) ||
        (value > 0 && static_cast<std::uint64_t>(value) >
                          static_cast<std::uint64_t>(std::numeric_limits<Number>::max()))) {
        return std::nullopt;
    }
    return static_cast<Number>(value);
}

// A member that is an array, or nullptr.
inline const JournalJson* array(const JournalJson& record, std::string_view key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_array()) return nullptr;
    return &*found;
}

// A member that is a check value's text.
inline std::optional<std::uint32_t> check(const JournalJson& record, std::string_view key) {
    const std::optional<std::string> digits = text(record, key);
    return digits ? parseCheckText(*digits) : std::nullopt;
}

// A member that is an array of texts.
inline std::optional<std::vector<std::string>> texts(const JournalJson& record,
                                                     std::string_view key) {
    const JournalJson* items = array(record, key);
    if (!items) return std::nullopt;
    std::vector<std::string> out;
    for (const JournalJson& item : *items) {
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

}  // namespace kv::json_fields
