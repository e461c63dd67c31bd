#include "records/permit_file.h"

#include <limits>

#include "common/numeric.h"
#include "platform/failure.h"

namespace kv {
namespace {

// Slots are computed in 64 bits, so that a number far outside the range gives a slot that is
// refused (below 1) or lies far out, never one that wrapped around.
std::int32_t clampedSlot(std::int64_t slot) {
    if (slot > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (slot < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(slot);
}

}  // namespace

std::int32_t slotOf(std::int32_t permitNumber, std::int32_t recordBase) {
    return clampedSlot(std::int64_t{permitNumber} - recordBase);
}

std::uint64_t slotOffset(std::int32_t slot) {
    return static_cast<std::uint64_t>(std::int64_t{slot} - 1) * kPermitRecordSize;
}

std::int32_t slotForValue(double value, std::int32_t recordBase) {
    return clampedSlot(roundHalfEven(value - recordBase));
}

void PermitFile::open() {
    files_.touch(name_);
}

PermitRecord PermitFile::read(std::int32_t slot) const {
    if (slot < 1) throw Failure{failure::kBadRecordNumber};
    return PermitRecord::fromBytes(files_.readAt(name_, slotOffset(slot), kPermitRecordSize));
}

void PermitFile::readInto(std::int32_t slot, PermitRecord& record) const {
    record = read(slot);
}

void PermitFile::scanDown(std::int32_t highSlot, std::int32_t lowSlot,
                          const SlotVisitor& visit) const {
    if (lowSlot < 1) throw Failure{failure::kBadRecordNumber};
    PermitRecord record;
    for (std::int32_t slot = highSlot; slot >= lowSlot; --slot) {
        readInto(slot, record);
        if (!visit(slot, record)) return;
    }
}

void PermitFile::write(std::int32_t slot, const PermitRecord& record) {
    if (slot < 1) throw Failure{failure::kBadRecordNumber};
    files_.writeAt(name_, slotOffset(slot), record.bytes());
}

}  // namespace kv
