#include "records/permit_record.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace kv {

static_assert(std::is_trivially_copyable_v<PermitRecord>);

std::string PermitRecord::bytes() const {
    std::string out(kPermitRecordSize, '\0');
    std::memcpy(out.data(), this, kPermitRecordSize);
    return out;
}

PermitRecord PermitRecord::fromBytes(std::string_view bytes) {
    PermitRecord record;
    char raw[kPermitRecordSize] = {};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kPermitRecordSize), raw);
    std::memcpy(&record, raw, kPermitRecordSize);
    return record;
}

PermitRecord PermitRecord::blank() {
    return fromBytes(std::string(kPermitRecordSize, ' '));
}

}  // namespace kv
