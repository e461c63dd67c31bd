#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "records/permit_record.h"
#include "support/data_dir.h"

// Permit files and key scripts for the search tests.
namespace kv::test {

// The sample permit under another number, with the owner named.
PermitRecord ownedBy(std::int32_t permitNumber, std::string_view first, std::string_view last);

// BUILDING.DBF put together in memory and written in one go; slots not given stay zero bytes
// (never written) as far as the file reaches.
class PermitFileImage {
  public:
    explicit PermitFileImage(std::int32_t recordBase = 999) : recordBase_(recordBase) {}
    // The record in the slot of its own permitNumber.
    PermitFileImage& add(const PermitRecord& record);
    PermitFileImage& inSlot(std::int32_t slot, const PermitRecord& record);
    // Every permit from first to last, owned by "OWNER <number>".
    PermitFileImage& numbered(std::int32_t first, std::int32_t last);
    void writeTo(const DataDir& dir, std::int32_t highestPermitNumber) const;

  private:
    std::int32_t recordBase_;
    std::string bytes_;
};

// The keys that answer the 18 fields of the parameter screen: the values given by field number
// (1 to 18), Enter alone for the rest.
std::string parameterKeys(std::initializer_list<std::pair<int, std::string_view>> values);

// The 72 bytes of a result record, written out field by field.
std::string resultRecord(std::string_view number, std::string_view first, std::string_view last,
                         std::string_view streetNumber, std::string_view streetName,
                         std::string_view type);

}  // namespace kv::test
