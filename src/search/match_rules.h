#pragma once

#include <string_view>

// How a typed search value is compared with a stored field. Pure: texts in, yes or no out.
namespace kv {

enum class MatchRule {
    PrefixAnyCase,    // the value equals the field's first characters, letter case ignored
    PrefixExactCase,  // the same, letter case counting
    Number,           // the numericValue of both is the same ("3" finds "3 " and "03")
    WholeAnyCase,     // the value equals the whole field, letter case ignored
};

// A value longer than the field never matches a prefix; an empty value is a prefix of every
// field.
bool matches(MatchRule rule, std::string_view value, std::string_view field);

}  // namespace kv
