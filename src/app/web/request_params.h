#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// What a request to kivaro61-web asks for, read from its decoded query or form parameters. Pure:
// texts in, values or a refusal out, so that a test can feed any input and a fuzzer can hammer
// them. Nothing typed reaches a file name: a permit is named by the value of its number only.
namespace kv::web {

// The parameters as the HTTP library decodes them: name -> value, a name given twice kept twice.
using Params = std::multimap<std::string, std::string>;

// Why a request's parameters make no request, for the page that says so.
struct Refusal {
    std::string message;
};

// A permit number as the public types it or a link carries it: one to five digits, leading zeros
// allowed, a "B" after them (either case) and blanks at both ends allowed ("1234", "01234B").
// Empty for anything else, and for 0.
std::optional<std::int32_t> permitNumberParam(std::string_view text);

// The longest text each search field takes: a street number and a street name no longer than
// their fields of the permit record, a parcel (property) number a little longer than its field,
// for the blanks and dashes typed.
inline constexpr std::size_t kMostStreetNumber = 10;
inline constexpr std::size_t kMostStreetName = 25;
inline constexpr std::size_t kMostParcel = 30;
inline constexpr std::size_t kMostPermitText = 8;
inline constexpr int kMostPage = 99999;

// A search of the search page. The texts are code page 437, as the permit file holds them.
struct SearchQuery {
    std::optional<std::int32_t> permit;  // a permit number goes straight to its page
    std::string streetNumber;            // empty: any number
    std::string streetName;              // the start of the street name, a blank after it when
                                         // one was typed after it
    std::string parcel;                  // the start of the property number
    int page = 1;                        // of the result list, from 1
};

// The search asked for by the parameters permit, number, street, parcel and page. A refusal for
// a field too long, a permit number that is none, a street number without a street name, a page
// that is no number from 1 to kMostPage, text the permit file cannot hold, or nothing to look
// for.
std::variant<SearchQuery, Refusal> parseSearch(const Params& params);

// The longest phone number and comment of an inspection request.
inline constexpr std::size_t kMostPhone = 20;
inline constexpr std::size_t kMostComment = 200;

// An inspection request as the call list takes it, in code page 437: the phone number for an
// appointment (empty when none is needed) and the short comment, with every double quote made
// "~" as at the counter.
struct CallForm {
    std::string phone;
    std::string comment;
};

// The request of the form parameters phone and comment, blanks at both ends dropped. A refusal
// for a phone number longer than kMostPhone or with a character other than digits, blanks and
// + - ( ) . / x, a comment longer than kMostComment, a control character or a line end, or text
// the call list cannot hold.
std::variant<CallForm, Refusal> parseCallForm(const Params& params);

// The letters (as capitals) and digits of a parcel number, as parcel numbers are compared:
// "02-33-013" and "0233 013" are the same.
std::string parcelKey(std::string_view text);

// A UTF-8 text in code page 437; empty for invalid UTF-8 or a character code page 437 lacks.
std::optional<std::string> utf8ToStored(std::string_view text);

}  // namespace kv::web
