/*
 * Writes the HTML pages of the site as strings: search form, result list, permit, inspection
 * request, confirmation and plain message. Each public page function puts its body together from
 * the small helpers above it and ends in page(), which adds the frame and escapes the title. The
 * helpers differ in what they return: siteAddress() and permitTitle() give plain text that still
 * needs escaping, while field(), messageBlock() and the table and list helpers give finished
 * markup. Nothing here reads a file or keeps state, so a page depends on its arguments alone.
 */
#include "app/web/pages.h"

#include <algorithm>
#include <array>

#include "app/web/html.h"
#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "printouts/print_wording.h"
#include "reports/csv.h"

namespace kv::web {
namespace {

// The position is the stored code less one: code 1 is "New building" and code 10 is "Other".
// Reordering the words would change what stored permits are said to be.
constexpr std::array<std::string_view, 10> kImprovementWords = {
    "New building",    "Addition",    "Alteration",      "Repair or replacement",
    "Demolition",      "Mobile home", "Foundation only", "Premanufactured home",
    "Moved structure", "Other"};

// A whole number of a stored field with a comma between thousands ("1,250"); empty for a field
// left blank.
template <std::size_t N>
std::string grouped(const FixedText<N>& field) {
    // A blank field has to stay apart from a stored zero: the empty text makes factRow() leave the
    // row out, whereas a zero is shown as "0".
    if (csvText(field.str()).empty()) return {};
    std::int64_t value = roundHalfEven(numericValue(field.str()));
    const bool negative = value < 0;
    // The sign is taken off before the commas go in; with it, "-123" would count as four
    // characters and become "-,123".
    if (negative) value = -value;
    std::string digits = std::to_string(value);
    // Works from the right, so that a comma put in does not move the places still to come.
    // "1234567" gets one at 4 ("1234,567"), then at 1 ("1,234,567"), and stops at -2, which is why
    // the position is a signed type. "999" starts at 0 and gets none.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return negative ? "-" + digits : digits;
}

// The trim takes away the joining blank when the number or the street is empty. The result is not
// escaped yet.
template <std::size_t N10, std::size_t N25>
std::string siteAddress(const FixedText<N10>& number, const FixedText<N25>& street) {
    return trim(csvText(number.str()) + " " + csvText(street.str()));
}

// The path of a permit's page; with "/request" added it is also where the request form is reached
// and sent.
std::string permitLink(std::int32_t number) {
    return "/permit/" + fiveDigits(number);
}

// A query string's value: every byte but letters, digits and - . _ ~ as %XX.
std::string queryValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // char may be signed, and a byte above 127 would then give a negative index into kHex. As
        // unsigned, 0xC3 gives 12 and 3, thus "%C3"; a blank gives "%20".
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[byte >> 4]);
            out.push_back(kHex[byte & 0x0F]);
        }
    }
    return out;
}

// The result goes straight into an href, so the separators are written as &amp; here. The typed
// values need no escaped(), because queryValue() leaves no character that means anything in
// markup. The typed permit number is not carried along.
std::string resultsLink(const TypedSearch& typed, int page) {
    return "/search?number=" + queryValue(typed.number) +
           "&amp;street=" + queryValue(typed.street) + "&amp;parcel=" + queryValue(typed.parcel) +
           "&amp;page=" + std::to_string(page);
}

// A labelled text field of a form.
std::string field(std::string_view id, std::string_view label, std::string_view value,
                  std::size_t most, std::string_view hint = {}) {
    // id, label and hint go into the markup as they are, so they have to be fixed texts of the
    // program; value alone is escaped. The id is also the name under which the form sends the
    // field, so changing one changes the request's parameter.
    std::string html =
        "<p><label for=\"" + std::string(id) + "\">" + std::string(label) + "</label>";
    if (!hint.empty()) {
        html += " <span class=\"hint\" id=\"" + std::string(id) + "-hint\">" + std::string(hint) +
                "</span>";
    }
    html += "<input type=\"text\" id=\"" + std::string(id) + "\" name=\"" + std::string(id) +
            "\" value=\"" + escaped(value) + "\" maxlength=\"" + std::to_string(most) + "\"";
    // Ties the hint to the input, so that a screen reader reads it with the field; the id has to
    // match the one given to the hint above.
    if (!hint.empty()) html += " aria-describedby=\"" + std::string(id) + "-hint\"";
    return html + "></p>\n";
}

// An empty message gives no block at all, so the forms can call this without a test. The alert
// role has a screen reader announce the message.
std::string messageBlock(std::string_view message) {
    if (message.empty()) return {};
    return "<p class=\"message\" role=\"alert\">" + escaped(message) + "</p>\n";
}

// A row of the permit's facts: the name and its value (already escaped); none when empty.
void factRow(std::string& html, std::string_view name, const std::string& value) {
    if (value.empty()) return;
    html += "<tr><th scope=\"row\">" + std::string(name) + "</th><td>" + value + "</td></tr>\n";
}

// Plain text on purpose: page() escapes the title, and stored() here would have it escaped twice.
std::string permitTitle(const PermitRecord& permit) {
    return "Permit " + csvText(permit.permitNumber.str());
}

// Keeps the order of the rows it is given; inspectionRows() has already put the newest first.
std::string inspectionsTable(const std::vector<InspectionRow>& inspections) {
    if (inspections.empty()) return "<p>No inspection has been made yet.</p>\n";
    std::string html =
        "<table>\n<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">Inspected</th>"
        "<th scope=\"col\">Result</th><th scope=\"col\">Inspector</th></tr></thead>\n<tbody>\n";
    for (const InspectionRow& row : inspections) {
        html += "<tr><td>" + escaped(row.date) + "</td><td>" + escaped(row.what) + "</td><td>" +
                escaped(row.result) + "</td><td>" + escaped(row.inspector) + "</td></tr>\n";
    }
    return html + "</tbody>\n</table>\n";
}

// Like the table of inspections, an empty list becomes a sentence, so the heading in permitPage()
// never stands over nothing.
std::string scheduledList(const std::vector<ScheduledInspection>& scheduled) {
    if (scheduled.empty()) return "<p>No inspection is scheduled.</p>\n";
    std::string html = "<ul>\n";
    for (const ScheduledInspection& call : scheduled) {
        html += "<li>" + escaped(call.due) + ": " +
                (call.reinspection ? "reinspection of violations" : "inspection") + "</li>\n";
    }
    return html + "</ul>\n";
}

}  // namespace

// Takes the stored character, not a number: '4' gives "Status 4 of the office", while a blank, '0'
// or a letter gives "Unknown".
std::string statusWords(char status) {
    if (status == '1') return "Open";
    if (status == '2') return "Closed";
    if (status == '3') return "Certificate of occupancy issued";
    // The statuses an office defines for itself.
    if (status >= '4' && status <= '9') return std::string("Status ") + status + " of the office";
    return "Unknown";
}

std::string improvementWords(std::string_view storedType) {
    // Small whole numbers are exact in a double, so the plain comparison below is reliable. A
    // stored 3 matches at i = 2, "Alteration"; a code outside 1 to 10, or one with a fraction,
    // matches nothing and gives an empty text.
    const double code = numericValue(storedType);
    for (std::size_t i = 0; i < kImprovementWords.size(); ++i) {
        if (code == static_cast<double>(i + 1)) return std::string(kImprovementWords[i]);
    }
    return {};
}

std::string searchPage(std::string_view jurisdiction, const TypedSearch& typed,
                       std::string_view message) {
    // The typed values are put back into the form, so that a refused search can be corrected
    // instead of typed again. The field names number, street and parcel are the ones resultsLink()
    // uses, so the form and the page links send the same parameters.
    std::string body = messageBlock(message);
    body +=
        "<p>Find a building permit by its number, by the site address, or by the parcel "
        "number.</p>\n<form method=\"get\" action=\"/search\">\n"
        "<fieldset>\n<legend>Permit number</legend>\n";
    body += field("permit", "Permit number", typed.permit, kMostPermitText, "for example 01234");
    body += "</fieldset>\n<fieldset>\n<legend>Site address</legend>\n";
    body += field("number", "Street number", typed.number, kMostStreetNumber, "may be left blank");
    body += field("street", "Street name", typed.street, kMostStreetName,
                  "its start is enough, for example MAIN");
    body += "</fieldset>\n<fieldset>\n<legend>Parcel</legend>\n";
    body += field("parcel", "Parcel (property) number", typed.parcel, kMostParcel,
                  "its start is enough");
    body += "</fieldset>\n<p><button type=\"submit\">Search</button></p>\n</form>\n";
    return page(jurisdiction, "Search building permits", body);
}

std::string resultsPage(std::string_view jurisdiction, const TypedSearch& typed,
                        const SearchQuery& query, const std::vector<const IndexedPermit*>& found) {
    // Division rounded up: 100 permits give 149 / 50 = 2 pages and 101 give 150 / 50 = 3. None
    // would give 0, which is raised to 1 so that there is a page to show.
    const std::size_t pages =
        std::max<std::size_t>(1, (found.size() + kResultsPerPage - 1) / kResultsPerPage);
    // query.page counts from 1. A page past the end becomes the last one, which keeps the row
    // range below inside found even when the list has shrunk since the link was made.
    const std::size_t shown = std::min(static_cast<std::size_t>(query.page), pages);
    std::string body;
    if (found.empty()) {
        body = "<p>No permit on file matches the search.</p>\n";
    } else {
        // first is a position from 0 and last is one past the end. Page 3 of 120 permits has first
        // = 100 and last = min(120, 150) = 120, and the text says "101 to 120".
        const std::size_t first = (shown - 1) * kResultsPerPage;
        const std::size_t last = std::min(found.size(), first + kResultsPerPage);
        body = "<p>" + std::to_string(found.size()) +
               (found.size() == 1 ? " permit matches" : " permits match") + " the search";
        if (pages > 1) {
            body += "; page " + std::to_string(shown) + " of " + std::to_string(pages) + " shows " +
                    std::to_string(first + 1) + " to " + std::to_string(last);
        }
        body +=
            ".</p>\n<table>\n<thead><tr><th scope=\"col\">Permit</th>"
            "<th scope=\"col\">Site address</th><th scope=\"col\">Type of improvement</th>"
            "<th scope=\"col\">Status</th><th scope=\"col\">Issued</th></tr></thead>\n<tbody>\n";
        for (std::size_t i = first; i < last; ++i) {
            // found points into an index snapshot, so the caller has to hold that snapshot until
            // the page is built.
            const IndexedPermit& permit = *found[i];
            body += "<tr><td><a href=\"" + permitLink(permit.number) + "\">" +
                    fiveDigits(permit.number) + "</a></td><td>" +
                    escaped(siteAddress(permit.streetNumber, permit.streetName)) + "</td><td>" +
                    escaped(improvementWords(permit.improvementType.view())) + "</td><td>" +
                    escaped(statusWords(permit.status)) + "</td><td>" +
                    stored(permit.dateIssued.view()) + "</td></tr>\n";
        }
        body += "</tbody>\n</table>\n";
    }
    // The links are built from shown, not from query.page, so they are right also after a page
    // past the end was asked for.
    if (pages > 1) {
        body += "<nav aria-label=\"Pages of the results\">\n<ul class=\"pages\">\n";
        if (shown > 1) {
            body += "<li><a href=\"" + resultsLink(typed, static_cast<int>(shown - 1)) +
                    "\" rel=\"prev\">Previous page</a></li>\n";
        }
        // The distance is tested by adding 3 on either side, since shown - 3 would wrap around for
        // an unsigned number on the first pages. On page 10 of 20 the list is 1, 7 to 13 and 20.
        for (std::size_t p = 1; p <= pages; ++p) {
            // The first, the last and those near the one shown.
            if (p != 1 && p != pages && (p + 3 < shown || p > shown + 3)) continue;
            // The page being shown is no link; aria-current tells a screen reader that it is the
            // present one.
            if (p == shown) {
                body += "<li><span aria-current=\"page\">" + std::to_string(p) + "</span></li>\n";
            } else {
                body += "<li><a href=\"" + resultsLink(typed, static_cast<int>(p)) + "\">" +
                        std::to_string(p) + "</a></li>\n";
            }
        }
        if (shown < pages) {
            body += "<li><a href=\"" + resultsLink(typed, static_cast<int>(shown + 1)) +
                    "\" rel=\"next\">Next page</a></li>\n";
        }
        body += "</ul>\n</nav>\n";
    }
    body += "<p><a href=\"/\">A new search</a></p>\n";
    return page(jurisdiction, "Permits found", body);
}

// Unlike the titles, the values given to factRow() have to be escaped already: stored() does that
// itself, plain texts go through escaped(), and grouped() yields just digits, commas and a sign. A
// row whose value is empty is left out.
std::string permitPage(std::string_view jurisdiction, const PermitFacts& facts) {
    const PermitRecord& r = facts.record;
    const std::int32_t number = permitNumberValue(r.permitNumber.view());
    std::string body = "<table class=\"facts\">\n<caption>The permit</caption>\n<tbody>\n";
    factRow(body, "Permit number", stored(r.permitNumber.view()));
    factRow(body, "Status", escaped(statusWords(r.permitStatus.front())));
    factRow(body, "Site address", escaped(siteAddress(r.streetNumber, r.streetName)));
    factRow(body, "Parcel number", stored(r.propertyNumber.view()));
    factRow(body, "Type of improvement", escaped(improvementWords(r.improvementType.view())));
    // The code comes first and its wording follows in parentheses. Without a wording the code
    // stands alone, and without a code the wording is dropped and the row with it. The two parts
    // are escaped separately, so the whole must not be escaped again.
    std::string use = stored(r.useGroup.view());
    const std::string wording = csvText(buildingWording(r.useGroup.str(), r.improvementType.str()));
    if (!use.empty() && !wording.empty()) use += " (" + escaped(wording) + ")";
    factRow(body, "Use group", use);
    factRow(body, "Stories", grouped(r.stories));
    // The unit is added to a value that is there and to no other; otherwise a blank field would
    // give a row with nothing but "square feet". The dollar sign below follows the same rule.
    const std::string area = grouped(r.buildingArea);
    factRow(body, "Area", area.empty() ? area : area + " square feet");
    const std::string value = grouped(r.constructionValue);
    factRow(body, "Estimated value", value.empty() ? value : "$" + value);
    factRow(body, "Issue date", stored(r.dateIssued.view()));
    body += "</tbody>\n</table>\n";
    // '1' is the status that statusWords() calls "Open". This just hides the button; it does not
    // stop a request sent to the address directly.
    if (r.permitStatus.front() == '1') {
        body += "<p><a class=\"button\" href=\"" + permitLink(number) +
                "/request\">Request an inspection</a></p>\n";
    }
    body += "<h2>Inspections</h2>\n" + inspectionsTable(facts.inspections);
    body += "<h2>Scheduled inspections</h2>\n" + scheduledList(facts.scheduled);
    return page(jurisdiction, permitTitle(r), body);
}

std::string requestPage(std::string_view jurisdiction, const PermitRecord& permit,
                        const CallForm& typed, std::string_view message) {
    const std::int32_t number = permitNumberValue(permit.permitNumber.view());
    std::string body = messageBlock(message);
    body += "<p>For permit <a href=\"" + permitLink(number) + "\">" + fiveDigits(number) +
            "</a>, " + escaped(siteAddress(permit.streetNumber, permit.streetName)) +
            ". The request goes to the inspectors' list of calls for today.</p>\n"
            "<form method=\"post\" action=\"" +
            permitLink(number) + "/request\">\n";
    // A CallForm holds its texts in stored form, so they pass through csvText() before they are
    // escaped. The search form's texts are UTF-8 already and go without that step.
    body += field("phone", "Phone number for an appointment", csvText(typed.phone), kMostPhone,
                  "leave it blank when no appointment is needed");
    // Written out here because field() makes one-line inputs. The comment stands between the tags
    // and not in a value attribute, and escaping keeps a typed "</textarea>" from ending it early.
    body +=
        "<p><label for=\"comment\">Short comment</label> <span class=\"hint\" "
        "id=\"comment-hint\">what is ready for inspection, optional</span>"
        "<textarea id=\"comment\" name=\"comment\" rows=\"3\" maxlength=\"" +
        std::to_string(kMostComment) + "\" aria-describedby=\"comment-hint\">" +
        escaped(csvText(typed.comment)) + "</textarea></p>\n";
    body += "<p><button type=\"submit\">Request the inspection</button></p>\n</form>\n";
    return page(jurisdiction, "Request an inspection", body);
}

std::string confirmationPage(std::string_view jurisdiction, const PermitRecord& permit,
                             std::string_view day, const CallForm& call) {
    // The texts come from the call passed in and are converted as in requestPage(). An empty one
    // is shown as "none", so that the list has no blank entry.
    const std::int32_t number = permitNumberValue(permit.permitNumber.view());
    std::string body = "<p role=\"status\">An inspection of permit " + fiveDigits(number) + ", " +
                       escaped(siteAddress(permit.streetNumber, permit.streetName)) +
                       ", was requested on " + escaped(day) +
                       ".</p>\n<dl>\n<dt>Phone number for "
                       "an appointment</dt>\n<dd>" +
                       (call.phone.empty() ? "none" : escaped(csvText(call.phone))) +
                       "</dd>\n<dt>Comment</dt>\n<dd>" +
                       (call.comment.empty() ? "none" : escaped(csvText(call.comment))) +
                       "</dd>\n</dl>\n<p><a href=\"" + permitLink(number) +
                       "\">Back to the permit</a></p>\n";
    return page(jurisdiction, "Inspection requested", body);
}

std::string messagePage(std::string_view jurisdiction, std::string_view title,
                        std::string_view message, std::int32_t permit) {
    std::string body = "<p>" + escaped(message) + "</p>\n";
    // 0 means that the message belongs to no permit, so the page links to the search alone.
    if (permit != 0) {
        body += "<p><a href=\"" + permitLink(permit) + "\">Back to the permit</a></p>\n";
    }
    body += "<p><a href=\"/\">Search permits</a></p>\n";
    return page(jurisdiction, title, body);
}

}  // namespace kv::web
