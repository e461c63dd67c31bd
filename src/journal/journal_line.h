#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One line of KIVARO61.JNL: a check value, one blank, one JSON object, CR LF. The check value is
// the CRC-32 (zlib's) of the JSON text, as 8 hexadecimal digits, so that a line cut short, torn
// by a power loss or changed by hand is known for what it is.
namespace kv {

using JournalJson = nlohmann::ordered_json;

// The whole line for a record, with its CR LF.
std::string journalLine(const JournalJson& record);

// The record of one line (without its line end); empty when the check value or the JSON is bad,
// or the JSON is not an object.
std::optional<JournalJson> parseJournalLine(std::string_view line);

// The CRC-32 of bytes, as zlib computes it, and its text of 8 lower-case hexadecimal digits.
std::uint32_t checkValue(std::string_view bytes);
std::string checkText(std::uint32_t check);
// The value of such a text (either case); empty for any other text.
std::optional<std::uint32_t> parseCheckText(std::string_view text);

// The lines of a stretch of the journal that begins at a line start.
struct JournalLines {
    struct Line {
        std::uint64_t offset;  // where the line starts in the journal
        JournalJson record;
    };
    std::vector<Line> lines;  // the sound ones, in order
    std::size_t damaged = 0;  // lines skipped: a bad check value or JSON (a line cut short)
};

// Every line of bytes, which stands at offset start of the journal. Empty lines (the line end
// that a writer puts after a cut line) are passed over without counting.
JournalLines parseJournalLines(std::string_view bytes, std::uint64_t start);
// The same lines as they stand, each with where it starts and without its line end, unparsed.
void forEachJournalLine(
    std::string_view bytes, std::uint64_t start,
    const std::function<void(std::uint64_t offset, std::string_view line)>& visit);
// Whether a line is a done mark's, as its writer puts it ({"done": first), judged by its start
// alone; parseJournalLine says whether it is sound.
bool isDoneLine(std::string_view line);

}  // namespace kv
