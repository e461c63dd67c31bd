#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "permits/permit_record.h"
#include "platform/files.h"

// BUILDING.DBF: one 512-byte slot per permit number, no index, no header. The slot of permit p
// is p - recordBase (slot 1 holds firstPermitNumber); slot s starts at byte (s - 1) * 512.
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
    // dosName: data drive + data path + "BUILDING.DBF".
    PermitFile(FileSystem& files, std::string dosName) : files_(files), name_(std::move(dosName)) {}

    // Creates an empty file when there is none: every slot then reads as never written.
    void open();
    // A slot past the end reads as 512 zero bytes. Failure 63 for a slot below 1.
    PermitRecord read(std::int32_t slot) const;
    // One 512-byte write at the slot's offset; a gap left before it reads as never written.
    void write(std::int32_t slot, const PermitRecord& record);

  private:
    FileSystem& files_;
    std::string name_;
};

}  // namespace kv
