// Peak memory of a scan of every slot of BUILDING.DBF at 1,000 and at 99,999 permits. Each size
// runs in a process of its own (this program started again with the number of permits), whose
// peak resident memory is reset just before the scan; the heap allocations the scan makes are
// counted too. Nothing held per permit shows as the same figures at both sizes.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

#include "generated_permit_file.h"
#include "platform/child_process.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"

namespace {

std::size_t allocations = 0;
std::size_t allocatedBytes = 0;

// A value in KiB from /proc/self/status ("VmHWM:" is the peak resident memory).
long statusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key)) return std::stol(line.substr(key.size()));
    }
    return -1;
}

int scanAndReport(std::int32_t permits) {
    const kv::bench::GeneratedPermitFile generated(permits);
    kv::PosixFileIo io;
    kv::FileSystem files(io, generated.directory(), kv::DriveMap{});
    kv::PermitFile file(files, std::string(kv::kPermitFile));
    file.open();

    // Writing 5 to clear_refs resets the peak to the memory resident now.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long start = statusKiB("VmHWM:");
    const std::size_t allocationsBefore = allocations;
    const std::size_t bytesBefore = allocatedBytes;
    std::int32_t hits = 0;
    file.scanDown(permits, 1, [&hits](std::int32_t, const kv::PermitRecord& record) {
        hits += kv::bench::inUse(record);
        return true;
    });
    const long peak = statusKiB("VmHWM:");
    std::printf(
        "%6d permits (%d hits): peak %ld KiB, %ld KiB above the start; %zu allocations, "
        "%zu bytes\n",
        permits, hits, peak, peak - start, allocations - allocationsBefore,
        allocatedBytes - bytesBefore);
    return 0;
}

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    allocatedBytes += size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    if (argc == 2) return scanAndReport(std::stoi(argv[1]));
    int status = 0;
    for (const char* permits : {"1000", "99999"}) {
        const pid_t child = kv::startChild({"/proc/self/exe", permits}, {});
        if (kv::waitForChild(child) != 0) status = 1;
    }
    return status;
}
