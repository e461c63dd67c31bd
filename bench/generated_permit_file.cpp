/*
 * Builds a temporary permit file for the benchmarks, with contents that depend only on the permit
 * count, so runs of equal size read equal records. The constructor creates the directory and
 * writes the records through PermitFile; the destructor deletes the whole directory, so the object
 * must outlive every reader of its path.
 */
#include "generated_permit_file.h"

#include <stdlib.h>

#include <array>
#include <stdexcept>
#include <string>

#include "common/permit_numbers.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"

namespace kv::bench {
namespace {

constexpr std::array<std::string_view, 6> kStreets = {"MAIN STREET", "OAK AVENUE", "ELM STREET",
                                                      "LAKE ROAD",   "CEDAR LANE", "HILL DRIVE"};

PermitRecord permit(std::int32_t number) {
    const auto pick = static_cast<std::size_t>(number);
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set(fiveDigits(number));
    // Permit 99999 gets number 199 (99999 % 900 is 99), LAKE ROAD (remainder 3 of 6) and value
    // 499000.
    record.streetNumber.set(std::to_string(100 + pick % 900));
    record.streetName.set(kStreets[pick % kStreets.size()]);
    record.dateIssued.set("03-14-2025");
    record.constructionValue.set(std::to_string(1000 * (pick % 500)));
    record.permitStatus.set("1");
    record.reservedTail.set("EMPTY-----EMPTY");
    return record;
}

}  // namespace

GeneratedPermitFile::GeneratedPermitFile(std::int32_t count) : count_(count) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "kivaro61-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the directory's real name is known only after this
    // call.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    directory_ = pattern;
    PosixFileIo io;
    FileSystem files(io, directory_, DriveMap{});
    PermitFile file(files, std::string(kPermitFile));
    file.open();
    // A count of 0 writes no records.
    for (std::int32_t number = 1; number <= count; ++number) file.write(number, permit(number));
}

GeneratedPermitFile::~GeneratedPermitFile() {
    // With an error code, remove_all reports a failed deletion without throwing from the
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(directory_, ec);
}

std::filesystem::path GeneratedPermitFile::path() const {
    return directory_ / kPermitFile;
}

bool inUse(const PermitRecord& record) {
    return record.inUseMark.front() == '~';
}

}  // namespace kv::bench
