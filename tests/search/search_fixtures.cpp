/*
 * Builds what the search tests feed in and compare against: permit records, a permit file image,
 * key scripts and result records. A test chains add, inSlot and numbered on one image, which grows
 * in memory, and writeTo then puts it on disk with the highest number beside it. That number is
 * passed in, not derived from the slots, so it may lie beyond the last record.
 */
#include "search_fixtures.h"

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "records/permit_file.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // Cuts as well as pads: text longer than width loses its end, which keeps every field at its
    // fixed place.
    out.resize(width, ' ');
    return out;
}

}  // namespace

PermitRecord ownedBy(std::int32_t permitNumber, std::string_view first, std::string_view last) {
    PermitRecord r = samplePermit();
    r.permitNumber.set(fiveDigits(permitNumber));
    r.owner.firstName.set(first);
    r.owner.lastName.set(last);
    return r;
}

PermitFileImage& PermitFileImage::add(const PermitRecord& record) {
    const auto number = static_cast<std::int32_t>(numericValue(record.permitNumber.str()));
    // With the default base of 999, permit 1000 lands in slot 1.
    return inSlot(slotOf(number, recordBase_), record);
}

PermitFileImage& PermitFileImage::inSlot(std::int32_t slot, const PermitRecord& record) {
    const std::size_t end = slotOffset(slot) + kPermitRecordSize;
    // Grows only when the slot ends past the image, so records can be added in any order, and a
    // second one for a slot replaces the first.
    if (bytes_.size() < end) bytes_.resize(end, '\0');
    bytes_.replace(slotOffset(slot), kPermitRecordSize, record.bytes());
    return *this;
}

PermitFileImage& PermitFileImage::numbered(std::int32_t first, std::int32_t last) {
    for (std::int32_t n = first; n <= last; ++n) add(ownedBy(n, "OWNER", std::to_string(n)));
    return *this;
}

void PermitFileImage::writeTo(const DataDir& dir, std::int32_t highestPermitNumber) const {
    dir.write(kPermitFile, bytes_);
    dir.write("HINUM.SAV", std::to_string(highestPermitNumber) + "\r\n");
}

std::string parameterKeys(std::initializer_list<std::pair<int, std::string_view>> values) {
    std::string keys;
    // Goes by field, not by the order given: {{3, "415"}} yields two Enters, 415 with its Enter,
    // then fifteen more. Numbers outside 1 to 18 are dropped.
    for (int field = 1; field <= 18; ++field) {
        for (const auto& [number, value] : values) {
            if (number == field) keys += value;
        }
        keys += "<Enter>";
    }
    return keys;
}

std::string resultRecord(std::string_view number, std::string_view first, std::string_view last,
                         std::string_view streetNumber, std::string_view streetName,
                         std::string_view type) {
    // The widths add up to 5 + 15 + 15 + 10 + 25 + 2 = 72 bytes.
    return padded(number, 5) + padded(first, 15) + padded(last, 15) + padded(streetNumber, 10) +
           padded(streetName, 25) + padded(type, 2);
}

}  // namespace kv::test
