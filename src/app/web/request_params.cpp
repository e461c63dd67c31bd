/*
 * Turns the decoded parameters of a web request into a SearchQuery or a CallForm, or into a
 * Refusal whose message says what was wrong. Text fields go through storedField, which refuses
 * control characters, converts UTF-8 to code page 437 with utf8ToStored, trims, and only then
 * measures the length. parseSearch and parseCallForm add the rules of single fields and those that
 * tie fields together, and stop at the first refusal. Whether a permit exists is left to the
 * caller.
 */
#include "app/web/request_params.h"

#include <cstdint>

#include "common/text.h"
#include "platform/cp437.h"

namespace kv::web {
namespace {

// The first value of a parameter; empty when it is not given.
std::string_view param(const Params& params, const std::string& name) {
    const auto found = params.find(name);
    return found == params.end() ? std::string_view() : std::string_view(found->second);
}

// Takes an unsigned char on purpose: as a signed char, a byte from 0x80 up would be negative and
// count as below 0x20. It serves both the UTF-8 bytes as typed and code page 437 bytes.
bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// What becomes of the blanks at the ends of a field.
enum class Blanks {
    Dropped,
    // One blank after the text kept: a blank typed after a street name ends the name there, as
    // at the terminal ("MAIN " finds MAIN ST, not MAINE AVE).
    OneAfter,
};

// The field as stored text; a refusal naming the field when it is longer than most, holds a
// control character or a character the files cannot hold.
std::variant<std::string, Refusal> storedField(std::string_view typed, std::size_t most,
                                               std::string_view field,
                                               Blanks blanks = Blanks::Dropped) {
    for (const char c : typed) {
        if (isControl(static_cast<unsigned char>(c))) {
            return Refusal{"The " + std::string(field) + " holds a character that cannot be used."};
        }
    }
    std::optional<std::string> stored = utf8ToStored(typed);
    if (!stored) {
        return Refusal{"The " + std::string(field) +
                       " holds a character that the office's files cannot hold."};
    }
    // The length is taken after conversion and trimming, so it counts stored characters: "é" is
    // two bytes as typed but one here.
    std::string text = trim(*stored);
    if (text.size() > most) {
        return Refusal{"The " + std::string(field) + " is longer than " + std::to_string(most) +
                       " characters."};
    }
    // Several trailing blanks become one: "MAIN   " is trimmed to "MAIN" and then returned as
    // "MAIN ". The blank is added after the length check and does not count against most. A field
    // of blanks alone stays empty.
    if (blanks == Blanks::OneAfter && !text.empty() && stored->back() == ' ') text.push_back(' ');
    return text;
}

std::optional<int> pageParam(std::string_view text) {
    if (text.empty()) return 1;
    // Five digits at most keep std::stoi in range. A leading zero is refused, so "0" and "01" are
    // no pages, while a missing page means the first.
    if (!allDigits(text) || text.size() > 5 || text.front() == '0') return std::nullopt;
    const int page = std::stoi(std::string(text));
    if (page < 1 || page > kMostPage) return std::nullopt;
    return page;
}

bool phoneCharacter(char c) {
    return (c >= '0' && c <= '9') || c == ' ' || c == '+' || c == '-' || c == '(' || c == ')' ||
           c == '.' || c == '/' || c == 'x' || c == 'X';
}

}  // namespace

std::optional<std::int32_t> permitNumberParam(std::string_view text) {
    std::string number = trim(text);
    // One letter B is dropped, so "01234B" becomes "01234" and then 1234; "B" alone leaves nothing
    // and is refused below.
    if (!number.empty() && (number.back() == 'B' || number.back() == 'b')) number.pop_back();
    if (number.empty() || number.size() > 5 || !allDigits(number)) return std::nullopt;
    const std::int32_t value = std::stoi(number);
    if (value < 1) return std::nullopt;
    return value;
}

// Whatever is not an ASCII letter or digit is dropped without a refusal, so a text of dashes gives
// an empty key, which parseSearch refuses.
std::string parcelKey(std::string_view text) {
    std::string key;
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            key.push_back(static_cast<char>(c - 'a' + 'A'));
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            key.push_back(c);
        }
    }
    return key;
}

std::optional<std::string> utf8ToStored(std::string_view text) {
    std::string stored;
    stored.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the character, and the smallest value that may take that many bytes:
        // anything less is an overlong form.
        std::size_t length = 1;
        char32_t least = 0;
        char32_t value = lead;
        // The lead byte gives the length and the top bits: for "é", C3 A9, the length is 2 and
        // value starts as 3, then becomes 3 << 6 | 0x29 = 0xE9.
        if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            least = 0x10000;
            value = lead & 0x07u;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            least = 0x800;
            value = lead & 0x0Fu;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            least = 0x80;
            value = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            return std::nullopt;
        }
        // Must come before the loop, which reads length - 1 bytes ahead.
        if (text.size() - i < length) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u) return std::nullopt;
            value = (value << 6) | (next & 0x3Fu);
        }
        // Catches what the lead byte alone does not show: E0 80 80 decodes to 0, below 0x800, and
        // F4 90 80 80 to 0x110000. Surrogates are no characters of their own.
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
            return std::nullopt;
        }
        const std::optional<std::uint8_t> byte = unicodeToCp437(value);
        // The screen glyphs of the control bytes stand for those bytes: none is taken.
        if (!byte || isControl(*byte)) return std::nullopt;
        stored.push_back(static_cast<char>(*byte));
        i += length;
    }
    return stored;
}

std::variant<SearchQuery, Refusal> parseSearch(const Params& params) {
    SearchQuery query;
    const std::string_view permit = param(params, "permit");
    if (permit.size() > kMostPermitText) return Refusal{"That is not a permit number."};
    if (!trim(permit).empty()) {
        query.permit = permitNumberParam(permit);
        if (!query.permit) return Refusal{"That is not a permit number."};
    }
    const struct {
        const char* name;
        std::size_t most;
        const char* field;
        std::string* into;
        Blanks blanks;
    } fields[] = {
        {"number", kMostStreetNumber, "street number", &query.streetNumber, Blanks::Dropped},
        {"street", kMostStreetName, "street name", &query.streetName, Blanks::OneAfter},
        {"parcel", kMostParcel, "parcel number", &query.parcel, Blanks::Dropped},
    };
    // All three fields are checked even when a permit number was given, so a bad street name
    // refuses the request although the permit number alone would do.
    for (const auto& field : fields) {
        auto text = storedField(param(params, field.name), field.most, field.field, field.blanks);
        if (auto* refusal = std::get_if<Refusal>(&text)) return std::move(*refusal);
        *field.into = std::move(std::get<std::string>(text));
    }
    if (!query.streetNumber.empty() && query.streetName.empty()) {
        return Refusal{"Give the start of the street name with the street number."};
    }
    if (!query.parcel.empty() && parcelKey(query.parcel).empty()) {
        return Refusal{"A parcel number holds letters or digits."};
    }
    // A street number alone has been refused above, so it need not be tested here.
    if (!query.permit && query.streetName.empty() && query.parcel.empty()) {
        return Refusal{"Type a permit number, a site address or a parcel number."};
    }
    const std::optional<int> page = pageParam(param(params, "page"));
    if (!page) return Refusal{"That is not a page of the results."};
    query.page = *page;
    return query;
}

std::variant<CallForm, Refusal> parseCallForm(const Params& params) {
    auto phone = storedField(param(params, "phone"), kMostPhone, "phone number");
    if (auto* refusal = std::get_if<Refusal>(&phone)) return std::move(*refusal);
    auto comment = storedField(param(params, "comment"), kMostComment, "comment");
    if (auto* refusal = std::get_if<Refusal>(&comment)) return std::move(*refusal);
    CallForm form{std::move(std::get<std::string>(phone)),
                  std::move(std::get<std::string>(comment))};
    for (const char c : form.phone) {
        if (!phoneCharacter(c)) {
            return Refusal{"A phone number holds only digits, blanks and + - ( ) . / x."};
        }
    }
    for (char& c : form.comment) {
        if (c == '"') c = '~';
    }
    return form;
}

}  // namespace kv::web
