#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "records/permit_record.h"

// The 35 fields of a permit record by their names, as the journal and the change log name them.
namespace kv {

struct PermitField {
    std::string_view name;
    std::size_t offset;
    std::size_t width;

    // The field's bytes as stored in the record.
    std::string_view in(std::string_view recordBytes) const {
        return recordBytes.substr(offset, width);
    }
};

inline constexpr std::size_t kPermitFieldCount = 35;

// In the order they lie in the record, from offset 0 to 511 without a gap.
inline constexpr std::array<PermitField, kPermitFieldCount> kPermitFields = {{
    {"inUseMark", 0, 1},
    {"permitNumber", 1, 5},
    {"propertyNumber", 6, 20},
    {"legalDescription", 26, 20},
    {"streetNumber", 46, 10},
    {"streetName", 56, 25},
    {"improvementType", 81, 2},
    {"constructionValue", 83, 8},
    {"stories", 91, 2},
    {"buildingArea", 93, 6},
    {"ownerFirstName", 99, 15},
    {"ownerLastName", 114, 15},
    {"ownerAddress", 129, 36},
    {"ownerCity", 165, 24},
    {"ownerState", 189, 2},
    {"ownerZip", 191, 10},
    {"applicantFirstName", 201, 15},
    {"applicantLastName", 216, 15},
    {"applicantAddress", 231, 36},
    {"applicantCity", 267, 24},
    {"applicantState", 291, 2},
    {"applicantZip", 293, 10},
    {"dateIssued", 303, 10},
    {"constructionType", 313, 2},
    {"useGroup", 315, 2},
    {"permitFee", 317, 5},
    {"planReviewFee", 322, 5},
    {"floodHazard", 327, 1},
    {"pa347Required", 328, 1},
    {"permitStatus", 329, 1},
    {"remark1", 330, 78},
    {"remark2", 408, 78},
    {"censusCode", 486, 6},
    {"zoningDistrict", 492, 4},
    {"reservedTail", 496, 16},
}};

namespace detail {
constexpr bool fieldsTileTheRecord() {
    std::size_t next = 0;
    for (const PermitField& field : kPermitFields) {
        if (field.offset != next) return false;
        next += field.width;
    }
    return next == kPermitRecordSize;
}
}  // namespace detail
static_assert(detail::fieldsTileTheRecord());

}  // namespace kv
