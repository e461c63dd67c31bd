#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/address_index.h"
#include "app/web/permit_facts.h"
#include "app/web/request_params.h"

// The pages of kivaro61-web, as whole HTML documents. Every text from the data files and from a
// request is escaped; nothing of the calls' phone numbers and comments, the notes or the owner's
// and applicant's addresses is shown.
namespace kv::web {

// The results shown on one page of the list.
inline constexpr std::size_t kResultsPerPage = 50;

// What was typed into the search form, as UTF-8, to be shown in it again.
struct TypedSearch {
    std::string permit;
    std::string number;
    std::string street;
    std::string parcel;
};

// The search form; message, when not empty, says why the last search was refused.
std::string searchPage(std::string_view jurisdiction, const TypedSearch& typed,
                       std::string_view message);

// One page of the permits found (query.page; the last page when it asks for one past it),
// with links to the others.
std::string resultsPage(std::string_view jurisdiction, const TypedSearch& typed,
                        const SearchQuery& query, const std::vector<const IndexedPermit*>& found);

// The permit with its inspections, newest first, and its scheduled inspections; an open permit
// (status 1) offers the request of an inspection.
std::string permitPage(std::string_view jurisdiction, const PermitFacts& facts);

// The form of an inspection request for an open permit; message, when not empty, says why the
// last one was refused, and typed holds what was typed then.
std::string requestPage(std::string_view jurisdiction, const PermitRecord& permit,
                        const CallForm& typed, std::string_view message);

// What was requested: the permit, the day, the phone number and the comment.
std::string confirmationPage(std::string_view jurisdiction, const PermitRecord& permit,
                             std::string_view day, const CallForm& call);

// A page that says one thing, with a link back to the search page (and to the permit, when
// permit is not 0). title and message are plain UTF-8 texts.
std::string messagePage(std::string_view jurisdiction, std::string_view title,
                        std::string_view message, std::int32_t permit = 0);

// The permit's status in words: "Open", "Closed", "Certificate of occupancy issued".
std::string statusWords(char status);
// The type of improvement in words: "New building" ... "Other"; empty for no type.
std::string improvementWords(std::string_view storedType);

}  // namespace kv::web
