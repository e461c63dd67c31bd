#include "search/address_match.h"

#include <array>

namespace kv {
namespace {

// What becomes of the blanks after the last character.
enum class End {
    Dropped,
    AsTyped,  // one blank when there were any
    Blank,    // one blank always, as though the text went on
};

char capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text in the compared form, written to out, which has room for the text and one blank
// more. Returns the length written.
std::size_t comparedForm(std::string_view text, char* out, End end) {
    std::size_t length = 0;
    bool blankPending = false;
    for (const char c : text) {
        if (c == ' ') {
            blankPending = length > 0;
            continue;
        }
        if (blankPending) out[length++] = ' ';
        blankPending = false;
        out[length++] = capital(c);
    }
    const bool endBlank = end == End::Blank || (end == End::AsTyped && blankPending);
    if (endBlank && length > 0) out[length++] = ' ';
    return length;
}

std::string comparedText(std::string_view text, End end) {
    std::string form(text.size() + 1, ' ');
    form.resize(comparedForm(text, form.data(), end));
    return form;
}

// A field of the permit in the compared form, without a copy on the heap.
template <std::size_t N>
struct ComparedField {
    ComparedField(std::string_view field, End end)
        : length(comparedForm(field, form.data(), end)) {}
    std::string_view text() const { return std::string_view(form.data(), length); }

    std::array<char, N + 1> form;
    std::size_t length;
};

}  // namespace

AddressMatch::AddressMatch(std::string_view streetNumber, std::string_view streetName)
    : number_(comparedText(streetNumber, End::Dropped)),
      name_(comparedText(streetName, End::AsTyped)) {}

bool AddressMatch::matches(const PermitRecord& permit) const {
    const ComparedField<decltype(PermitRecord::streetName)::width> name(permit.streetName.view(),
                                                                        End::Blank);
    if (!name.text().starts_with(name_)) return false;
    if (number_.empty()) return true;
    const ComparedField<decltype(PermitRecord::streetNumber)::width> number(
        permit.streetNumber.view(), End::Dropped);
    return number.text() == number_;
}

}  // namespace kv
