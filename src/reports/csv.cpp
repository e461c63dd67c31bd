/*
 * Joins fields into CSV lines, where csvField decides for each field whether it needs quotes, and
 * turns stored text into UTF-8 fit to be such a field.
 */
#include "reports/csv.h"

#include "common/text.h"
#include "platform/cp437.h"

namespace kv {
namespace {

std::string csvField(const std::string& field) {
    if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
    std::string quoted = "\"";
    for (char c : field) {
        // A field holding 6" pipe is written as "6"" pipe".
        if (c == '"') quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

}  // namespace

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line.push_back(',');
        line += csvField(fields[i]);
    }
    line += "\r\n";
    return line;
}

std::string csvText(std::string_view storedText) {
    return cp437ToUtf8(trim(printableText(storedText)));
}

}  // namespace kv
