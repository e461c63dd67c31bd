/*
 * Makes plain and stored text fit to stand inside HTML and wraps a finished body in the frame the
 * pages share. escaped() is the base of the other two: stored() converts a data file's text first
 * and then escapes it, while page() escapes title and jurisdiction itself but adds the body
 * untouched. A caller therefore escapes its own parts of the body once, and hands over a title
 * that is not escaped yet.
 */
#include "app/web/html.h"

#include "reports/csv.h"

namespace kv::web {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            // Both kinds of quotes are replaced, so the result can also stand inside a quoted
            // attribute value.
            case '\'':
                out += "&#39;";
                break;
            default:
                // Bytes above 127 are copied as they are, which keeps a UTF-8 character of several
                // bytes whole.
                out.push_back(c);
        }
    }
    return out;
}

std::string stored(std::string_view storedText) {
    return escaped(csvText(storedText));
}

std::string page(std::string_view jurisdiction, std::string_view title, std::string_view body) {
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    html += escaped(title);
    html += " - ";
    html += escaped(jurisdiction);
    html +=
        " building permits</title>\n<link rel=\"stylesheet\" href=\"/style.css\">\n</head>\n"
        "<body>\n<a class=\"skip\" href=\"#main\">Skip to the content</a>\n<header>\n"
        "<p class=\"site\"><a href=\"/\">";
    html += escaped(jurisdiction);
    html += " building permits</a></p>\n</header>\n<main id=\"main\">\n<h1>";
    html += escaped(title);
    html += "</h1>\n";
    html += body;
    html +=
        "</main>\n<footer>\n<p><a href=\"/\">Search permits</a> &middot; "
        "<a href=\"/data/permits.csv\">Permits (CSV)</a> &middot; "
        "<a href=\"/data/permits.json\">Permits (JSON)</a> &middot; "
        "<a href=\"/data/inspections.csv\">Inspections (CSV)</a></p>\n</footer>\n</body>\n"
        "</html>\n";
    return html;
}

}  // namespace kv::web
