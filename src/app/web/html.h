#pragma once

#include <string>
#include <string_view>

// The pieces every page of kivaro61-web is made of. Every text that comes from the data files
// or from a request goes through escaped() or stored(), so that no stored byte and no typed
// character can become markup.
namespace kv::web {

// A UTF-8 text with & < > " and ' written as character references.
std::string escaped(std::string_view text);
// A stored text (code page 437) as a page shows it: printable, without the blanks at both ends,
// escaped.
std::string stored(std::string_view storedText);

// A whole page: the document, its one stylesheet, the jurisdiction's name over a link back to
// the search page, the title as the first heading, then the body (markup, already escaped).
// title and jurisdiction are plain UTF-8 texts.
std::string page(std::string_view jurisdiction, std::string_view title, std::string_view body);

}  // namespace kv::web
