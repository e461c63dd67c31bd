#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The items of a text file read one after another, as the configuration file, the inspector
// list and the quoted-comma lines are read. Items are separated by commas or line ends (CR LF
// or LF); blanks before an item are skipped. An item that begins with a double quote runs to
// the next double quote (so it may hold commas and blanks); anything after the closing quote up
// to the next separator is ignored. An unquoted item loses its trailing blanks. Blank lines
// hold no item; a comma right before a line end ends an empty item. A Ctrl-Z ends the text.
// Pure: bytes in, items out.
std::vector<std::string> readItems(std::string_view text);

}  // namespace kv
