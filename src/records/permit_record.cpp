/*
 * Carries a permit record to and from its 512 stored bytes; blank and printable build their
 * records by that same byte route.
 */
#include "records/permit_record.h"

#include "common/text.h"
#include "records/record_bytes.h"

namespace kv {

std::string PermitRecord::bytes() const {
    return recordBytes(*this);
}

PermitRecord PermitRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<PermitRecord>(bytes);
}

PermitRecord PermitRecord::blank() {
    return fromBytes(std::string(kPermitRecordSize, ' '));
}

PermitRecord PermitRecord::printable() const {
    return fromBytes(printableText(bytes()));
}

}  // namespace kv
