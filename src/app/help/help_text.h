#pragma once

#include <string>
#include <string_view>
#include <vector>

// The help text: topics, each a title for the topic menu and the lines shown for it.
namespace kv {

struct HelpTopic {
    std::string title;
    std::vector<std::string> lines;
};

// A line "@ TITLE" opens a topic; the lines after it, up to the next such line, are its text.
// Lines before the first topic are the file's own notes and are left out. Line ends may be
// LF or CR LF. Pure.
std::vector<HelpTopic> parseHelpText(std::string_view text);

// The help text of this build, from help.txt of the repository.
std::string_view builtInHelpText();

}  // namespace kv
