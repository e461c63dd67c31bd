/*
 * Builds the topics in one pass over the lines, the last topic in the list being the open one that
 * takes each text line.
 */
#include "app/help/help_text.h"

#include "common/text.h"

namespace kv {

std::vector<HelpTopic> parseHelpText(std::string_view text) {
    std::vector<HelpTopic> topics;
    for (const std::string_view line : splitLines(text)) {
        if (line.substr(0, 2) == "@ ") {
            topics.push_back({std::string(line.substr(2)), {}});
        } else if (!topics.empty()) {
            topics.back().lines.emplace_back(line);
        }
    }
    return topics;
}

}  // namespace kv
