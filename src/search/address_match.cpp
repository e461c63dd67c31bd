#include "search/address_match.h"

namespace kv {
namespace {

// What becomes of the blanks after the last character.
enum class End {
    Dropped,
    AsTyped,  // one blank when there were any
};

char capital(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string comparedText(std::string_view text, End end) {
    std::string form;
    bool blankPending = false;
    for (const char c : text) {
        if (c == ' ') {
            blankPending = !form.empty();
            continue;
        }
        if (blankPending) form.push_back(' ');
        blankPending = false;
        form.push_back(capital(c));
    }
    if (end == End::AsTyped && blankPending) form.push_back(' ');
    return form;
}

// Whether the stored field, in the compared form and with a blank after its last character,
// starts with wanted (itself in that form). The field is read only as far as it agrees, as the
// scan asks this of every permit.
bool startsWith(std::string_view field, std::string_view wanted) {
    std::size_t matched = 0;
    bool blankPending = false;
    const auto agrees = [&](char c) { return wanted[matched++] == c; };
    for (const char c : field) {
        if (matched == wanted.size()) return true;
        if (c == ' ') {
            blankPending = blankPending || matched > 0;
            continue;
        }
        if (blankPending) {
            if (!agrees(' ')) return false;
            if (matched == wanted.size()) return true;
        }
        blankPending = false;
        if (!agrees(capital(c))) return false;
    }
    if (matched == wanted.size()) return true;
    return matched > 0 && matched + 1 == wanted.size() && wanted[matched] == ' ';
}

}  // namespace

AddressMatch::AddressMatch(std::string_view streetNumber, std::string_view streetName)
    : number_(comparedText(streetNumber, End::Dropped)),
      name_(comparedText(streetName, End::AsTyped)) {}

bool AddressMatch::matches(const PermitRecord& permit) const {
    return matches(permit.streetNumber.view(), permit.streetName.view());
}

bool AddressMatch::matches(std::string_view storedNumber, std::string_view storedName) const {
    if (!startsWith(storedName, name_)) return false;
    if (number_.empty()) return true;
    return comparedText(storedNumber, End::Dropped) == number_;
}

}  // namespace kv
