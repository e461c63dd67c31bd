#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "records/permit_record.h"

// BUILDING.DBF: one 512-byte slot per permit number, no index, no header. The slot of permit p
// is p - recordBase (slot 1 holds firstPermitNumber); slot s starts at byte (s - 1) * 512.
//
// Several terminals share the file. A slot is read, and each block of a scan, under a shared
// record lock of its bytes, and a slot is written under an exclusive one: no terminal ever sees
// half of another's write. Each lock is held for its one read or write and nothing else is
// taken meanwhile, so these locks stand outside the order of the named locks.
namespace kv {

inline constexpr std::string_view kPermitFile = "BUILDING.DBF";
// Every screen that takes a permit number accepts up to this one.
inline constexpr std::int32_t kHighestPermitNumber = 99999;

std::int32_t slotOf(std::int32_t permitNumber, std::int32_t recordBase);
std::uint64_t slotOffset(std::int32_t slot);
// The slot for a typed number: value - recordBase, rounded, halves to even.
std::int32_t slotForValue(double value, std::int32_t recordBase);

class PermitFile {
  public:
    // A program that only reads the permits opens the file for reading alone: it needs no right
    // to write it, and a file that is not there is Failure 53 instead of one created empty.
    enum class Access { ReadWrite, ReadOnly };

    // dosName: data drive + data path + "BUILDING.DBF".
    PermitFile(FileSystem& files, std::string dosName, Access access = Access::ReadWrite)
        : files_(files), name_(std::move(dosName)), access_(access) {}

    // Opens the file for the step (again, when it is open), creating an empty one when there is
    // none: every slot then reads as never written. The other operations open it themselves
    // when it is not open, as after all files were closed.
    void open();
    // A slot past the end reads as 512 zero bytes. Failure 63 for a slot below 1.
    PermitRecord read(std::int32_t slot) const;
    // The slot into the caller's record, as read() gives it.
    void readInto(std::int32_t slot, PermitRecord& record) const;
    // One 512-byte write at the slot's offset; a gap left before it reads as never written.
    void write(std::int32_t slot, const PermitRecord& record);
    // Reads the slot and writes it again as decide says, both under one exclusive lock of the
    // slot, so that no terminal writes it in between: decide sees what the slot holds and
    // returns the record to write, or nothing to leave it. A record written is on the disk when
    // this returns; true when one was.
    using SlotDecision = std::function<std::optional<PermitRecord>(const PermitRecord& current)>;
    bool update(std::int32_t slot, const SlotDecision& decide);
    // The highest slot the file reaches (one it holds a part of counts); 0 for an empty file.
    std::int32_t lastSlot() const;

    // Visits the slots from highSlot down to lowSlot (both at least 1; nothing when lowSlot >
    // highSlot): look says of each slot whether visit is to have it, and visit returns false to
    // stop the scan. Both are handed the slot as the scan's block read it, after the block's
    // lock is let go. The record is valid only during the call. A slot written through this
    // file during the scan is read as written.
    using SlotTest = std::function<bool(std::int32_t slot, const PermitRecord& record)>;
    using SlotVisitor = std::function<bool(std::int32_t slot, const PermitRecord& record)>;
    void scanDown(std::int32_t highSlot, std::int32_t lowSlot, const SlotTest& look,
                  const SlotVisitor& visit) const;
    // Every slot visited.
    void scanDown(std::int32_t highSlot, std::int32_t lowSlot, const SlotVisitor& visit) const;
    // Every slot looked at, and none visited.
    using SlotLook = std::function<void(std::int32_t slot, const PermitRecord& record)>;
    void lookDown(std::int32_t highSlot, std::int32_t lowSlot, const SlotLook& look) const;

    // A scan reads this many slots at a time into one buffer, kept from scan to scan.
    static constexpr std::int32_t kScanBlockSlots = 512;

  private:
    struct ScanWindow;
    // The slots of one read, aligned as the file's pages are: the system copies into a buffer
    // at another alignment several times slower.
    struct alignas(4096) ScanBlock {
        std::array<PermitRecord, kScanBlockSlots> records;
    };
    OpenFile& file() const;
    // The scans' one loop: look and visit as scanDown has them.
    template <class Look, class Visit>
    void scanBlocks(std::int32_t highSlot, std::int32_t lowSlot, const Look& look,
                    const Visit& visit) const;
    // Pre: the slot's exclusive lock is held.
    void writeLocked(std::int32_t slot, const PermitRecord& record);

    OpenMode mode() const;

    FileSystem& files_;
    std::string name_;
    Access access_;
    mutable OpenFile file_;
    mutable std::unique_ptr<ScanBlock> block_;
    // The scans under way (one, or more when a visitor scans too): a write reaches their blocks.
    mutable std::vector<ScanWindow*> scans_;
};

}  // namespace kv
