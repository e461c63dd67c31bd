/*
 * Compares a typed search value with a stored field under one of four rules, keeping no state.
 */
#include "search/match_rules.h"

#include "common/numeric.h"
#include "common/text.h"

namespace kv {
bool matches(MatchRule rule, std::string_view value, std::string_view field) {
    switch (rule) {
        case MatchRule::PrefixAnyCase:
            // The length test comes first: a value of 6 characters against a field of 5 fails
            // before any are compared.
            return value.size() <= field.size() &&
                   sameIgnoringCase(value, field.substr(0, value.size()));
        case MatchRule::PrefixExactCase:
            return field.starts_with(value);
        case MatchRule::Number:
            return numericValue(value) == numericValue(field);
        case MatchRule::WholeAnyCase:
            return sameIgnoringCase(value, field);
    }
    return false;
}

}  // namespace kv
