#include "app/help/help_text.h"

namespace kv {

std::vector<HelpTopic> parseHelpText(std::string_view text) {
    std::vector<HelpTopic> topics;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.substr(0, 2) == "@ ") {
            topics.push_back({std::string(line.substr(2)), {}});
        } else if (!topics.empty()) {
            topics.back().lines.emplace_back(line);
        }
        start = end + 1;
    }
    return topics;
}

}  // namespace kv
