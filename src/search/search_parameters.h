#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "records/permit_record.h"
#include "search/match_rules.h"

// The 18 fields of the full search's parameter screen, in screen and test order.
namespace kv {

inline constexpr std::size_t kSearchParameterCount = 18;

struct SearchParameter {
    std::string_view label;
    int labelRow;
    int labelColumn;
    int entryRow;
    int entryColumn;
    int width;  // the asterisks shown under the entry
    std::string_view (*field)(const PermitRecord& permit);
    MatchRule rule;
};

extern const std::array<SearchParameter, kSearchParameterCount> kSearchParameters;

// The values typed on the parameter screen, in the order of kSearchParameters; an empty value
// is not tested.
using SearchParameterValues = std::array<std::string, kSearchParameterCount>;

bool anyParameterGiven(const SearchParameterValues& values);

// The tests of the values given, picked out once for a scan that tries them on every permit: a
// search names one or two of the 18 fields, and only those are looked at. The values are kept
// by reference.
class ParameterTests {
  public:
    explicit ParameterTests(const SearchParameterValues& values);
    // Every given value's test holds for the permit.
    bool metBy(const PermitRecord& permit) const {
        for (std::size_t i = 0; i < count_; ++i) {
            const Given& given = given_[i];
            if (!matches(given.parameter->rule, given.value, given.parameter->field(permit))) {
                return false;
            }
        }
        return true;
    }

  private:
    struct Given {
        const SearchParameter* parameter = nullptr;
        std::string_view value;
    };
    std::array<Given, kSearchParameterCount> given_{};
    std::size_t count_ = 0;
};

}  // namespace kv
