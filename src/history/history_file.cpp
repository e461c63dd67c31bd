/*
 * Builds the keys and lines of a permit's inspection history and reads them back as entries.
 * Appending and parsing use the same quoted form, and one line parser serves the whole file, so
 * what is written here can be read here.
 */
#include "history/history_file.h"

#include "common/permit_numbers.h"
#include "common/quoted_lines.h"
#include "common/text.h"
#include "platform/failure.h"

namespace kv {

std::string entryKey(std::int32_t permitNumber, const Date& day) {
    // Each part as two digits; a calendar date never needs more.
    const auto twoDigits = [](int n) {
        // Adding 100 before the second remainder keeps the result from 0 to 99 even for a negative
        // number; 1985 becomes 85.
        const int kept = (n % 100 + 100) % 100;
        return std::string{static_cast<char>('0' + kept / 10), static_cast<char>('0' + kept % 10)};
    };
    // Permit 123 on July 4, 1985 gives "00123070485*", with the star as the twelfth character,
    // where isTextLine looks for it.
    return fiveDigits(permitNumber) + twoDigits(day.month) + twoDigits(day.day) +
           twoDigits(day.year) + "*";
}

void appendHistoryLine(FileSystem& files, std::string_view historyFile, std::string_view key,
                       std::string_view text) {
    files.append(historyFile, quotedLine({key, text}));
}

HistoryEntry parseHistoryLine(std::string_view line) {
    std::vector<std::string> fields = quotedFields(line);
    HistoryEntry entry;
    if (!fields.empty()) entry.key = std::move(fields[0]);
    if (fields.size() > 1) entry.text = std::move(fields[1]);
    return entry;
}

std::vector<HistoryEntry> parseHistory(std::string_view contents) {
    std::vector<HistoryEntry> entries;
    for (const std::string_view line : splitLines(contents)) {
        // Empty lines make no entry, so an empty file gives an empty list, whereas a missing one
        // gives no list at all.
        if (!line.empty()) entries.push_back(parseHistoryLine(line));
    }
    return entries;
}

std::optional<std::vector<HistoryEntry>> readHistory(const FileSystem& files,
                                                     std::string_view historyFile) {
    try {
        return parseHistory(files.readAll(historyFile));
    } catch (const Failure& failure) {
        if (failure.code == failure::kFileNotFound || failure.code == failure::kPathNotFound) {
            return std::nullopt;
        }
        throw;
    }
}

}  // namespace kv
