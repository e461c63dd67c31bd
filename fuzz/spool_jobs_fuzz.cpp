// Any list of jobs beside a spool of any size tells printouts that tile the spool: in order,
// none empty, none past its end, nothing left between them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/spool_jobs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::uint16_t)) return 0;
    std::uint16_t spoolSize = 0;
    std::memcpy(&spoolSize, data, sizeof spoolSize);
    const std::string_view list(reinterpret_cast<const char*>(data) + sizeof spoolSize,
                                size - sizeof spoolSize);
    std::uint64_t covered = 0;
    for (const kv::SpoolJob& job : kv::spoolJobs(spoolSize, list)) {
        if (job.offset != covered || job.length == 0) std::abort();
        covered = job.offset + job.length;
    }
    if (covered != spoolSize) std::abort();
    return 0;
}
