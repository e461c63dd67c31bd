/*
 * Builds and splits lines of quoted fields. Replacing inner quotes keeps a field from ending
 * early: the fields A"B and C are written as "A~B","C".
 */
#include "common/quoted_lines.h"

#include "common/items.h"

namespace kv {

std::string quotedLine(std::initializer_list<std::string_view> fields) {
    std::string line;
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) line.push_back(',');
        first = false;
        line.push_back('"');
        for (char c : field) line.push_back(c == '"' ? '~' : c);
        line.push_back('"');
    }
    line += "\r\n";
    return line;
}

std::vector<std::string> quotedFields(std::string_view line) {
    return readItems(line);
}

}  // namespace kv
