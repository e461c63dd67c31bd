#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The text lines of the call list, the schedule file and the history files: two or three
// fields, each in double quotes, separated by commas, ended by CR LF.
namespace kv {

// A double quote typed by the user cannot stand inside a quoted field: it is written as "~".
std::string quotedLine(std::initializer_list<std::string_view> fields);

// The fields of one such line.
std::vector<std::string> quotedFields(std::string_view line);

}  // namespace kv
