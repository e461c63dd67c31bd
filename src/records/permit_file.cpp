#include "records/permit_file.h"

#include <algorithm>
#include <limits>
#include <span>

#include "common/numeric.h"
#include "platform/failure.h"

namespace kv {

// The slots of a scan's block: records[0] is slot first.
struct PermitFile::ScanWindow {
    PermitRecord* records = nullptr;
    std::int64_t first = 0;
    std::int64_t count = 0;
};

namespace {

std::span<char> bytesOf(PermitRecord* records, std::size_t count) {
    return {reinterpret_cast<char*>(records), count * kPermitRecordSize};
}

// Slots are computed in 64 bits, so that a number far outside the range gives a slot that is
// refused (below 1) or lies far out, never one that wrapped around.
// A record lock of a stretch of the file, for one read or write.
class RangeLock {
  public:
    RangeLock(OpenFile& file, std::uint64_t offset, std::uint64_t length, LockKind kind)
        : file_(file), offset_(offset), length_(length) {
        file_.lock(offset_, length_, kind, LockWait::Wait);
    }
    ~RangeLock() {
        try {
            file_.unlock(offset_, length_);
        } catch (...) {
            // The lock may be held still, and the file stays open for the next slot: a write
            // of this program through another open would wait for it forever, and so would
            // every other terminal. Its close ends it; the file is opened again when next used.
            try {
                file_.close();
            } catch (...) {
            }
        }
    }
    RangeLock(const RangeLock&) = delete;
    RangeLock& operator=(const RangeLock&) = delete;

  private:
    OpenFile& file_;
    std::uint64_t offset_;
    std::uint64_t length_;
};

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

OpenMode PermitFile::mode() const {
    return access_ == Access::ReadOnly ? OpenMode::Read : OpenMode::ReadWrite;
}

void PermitFile::open() {
    file_ = files_.open(name_, mode());
}

OpenFile& PermitFile::file() const {
    if (!file_.isOpen()) file_ = files_.open(name_, mode());
    return file_;
}

PermitRecord PermitFile::read(std::int32_t slot) const {
    PermitRecord record;
    readInto(slot, record);
    return record;
}

void PermitFile::readInto(std::int32_t slot, PermitRecord& record) const {
    if (slot < 1) throw Failure{failure::kBadRecordNumber};
    OpenFile& open = file();
    const RangeLock lock(open, slotOffset(slot), kPermitRecordSize, LockKind::Shared);
    open.readAt(slotOffset(slot), bytesOf(&record, 1));
}

void PermitFile::write(std::int32_t slot, const PermitRecord& record) {
    if (slot < 1) throw Failure{failure::kBadRecordNumber};
    OpenFile& open = file();
    const RangeLock lock(open, slotOffset(slot), kPermitRecordSize, LockKind::Exclusive);
    writeLocked(slot, record);
}

bool PermitFile::update(std::int32_t slot, const SlotDecision& decide) {
    if (slot < 1) throw Failure{failure::kBadRecordNumber};
    OpenFile& open = file();
    {
        const RangeLock lock(open, slotOffset(slot), kPermitRecordSize, LockKind::Exclusive);
        PermitRecord current;
        open.readAt(slotOffset(slot), bytesOf(&current, 1));
        const std::optional<PermitRecord> record = decide(current);
        if (!record) return false;
        writeLocked(slot, *record);
    }
    // Flushed once the slot is let go: a reader sees the whole record from the moment it is
    // written, and no scan of its block waits for the disk. The change's journal entry finishes
    // it should the system stop before the flush.
    open.flush();
    return true;
}

void PermitFile::writeLocked(std::int32_t slot, const PermitRecord& record) {
    file().writeAt(slotOffset(slot), {reinterpret_cast<const char*>(&record), kPermitRecordSize});
    for (ScanWindow* scan : scans_) {
        const std::int64_t index = slot - scan->first;
        if (index < 0 || index >= scan->count) continue;
        scan->records[index] = record;
    }
}

std::int32_t PermitFile::lastSlot() const {
    const std::uint64_t size = file().size();
    return clampedSlot(
        static_cast<std::int64_t>((size + kPermitRecordSize - 1) / kPermitRecordSize));
}

void PermitFile::scanDown(std::int32_t highSlot, std::int32_t lowSlot,
                          const SlotVisitor& visit) const {
    scanBlocks(
        highSlot, lowSlot, [](std::int32_t, const PermitRecord&) { return true; }, visit);
}

void PermitFile::lookDown(std::int32_t highSlot, std::int32_t lowSlot, const SlotLook& look) const {
    scanBlocks(
        highSlot, lowSlot,
        [&look](std::int32_t slot, const PermitRecord& record) {
            look(slot, record);
            return false;
        },
        [](std::int32_t, const PermitRecord&) { return true; });
}

void PermitFile::scanDown(std::int32_t highSlot, std::int32_t lowSlot, const SlotTest& look,
                          const SlotVisitor& visit) const {
    scanBlocks(highSlot, lowSlot, look, visit);
}

// Each block is read whole into the scan's buffer under its lock, then looked at there: a read
// into a buffer that stays in the processor's cache costs less than mapping the block's pages
// (see the house plan).
template <class Look, class Visit>
void PermitFile::scanBlocks(std::int32_t highSlot, std::int32_t lowSlot, const Look& look,
                            const Visit& visit) const {
    if (lowSlot < 1) throw Failure{failure::kBadRecordNumber};
    if (highSlot < lowSlot) return;
    // A scan started by a visitor keeps the block of the scan around it intact.
    std::unique_ptr<ScanBlock> own;
    std::unique_ptr<ScanBlock>& buffer = scans_.empty() ? block_ : own;
    if (!buffer) buffer = std::make_unique<ScanBlock>();
    std::array<PermitRecord, kScanBlockSlots>& block = buffer->records;
    ScanWindow window{block.data()};
    scans_.push_back(&window);
    struct Unregister {
        std::vector<ScanWindow*>& scans;
        ~Unregister() { scans.pop_back(); }
    } unregister{scans_};

    for (std::int64_t top = highSlot; top >= lowSlot; top = window.first - 1) {
        window.count = std::min<std::int64_t>(kScanBlockSlots, top - lowSlot + 1);
        window.first = top - window.count + 1;
        const auto first = static_cast<std::int32_t>(window.first);
        const auto count = static_cast<std::size_t>(window.count);
        {
            OpenFile& open = file();
            const RangeLock lock(open, slotOffset(first), count * kPermitRecordSize,
                                 LockKind::Shared);
            open.readAt(slotOffset(first), bytesOf(block.data(), count));
        }
        for (std::int64_t slot = top; slot >= window.first; --slot) {
            const PermitRecord& record = block[static_cast<std::size_t>(slot - window.first)];
            const auto at = static_cast<std::int32_t>(slot);
            if (look(at, record) && !visit(at, record)) return;
        }
    }
}

}  // namespace kv
