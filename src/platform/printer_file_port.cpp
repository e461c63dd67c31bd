#include "platform/printer_file_port.h"

#include <filesystem>

#include "platform/failure.h"

namespace kv {
namespace {

// Takes a printout that failed half way back out. Where the file does not allow it (a device or
// a pipe), the partial printout stays and the retry appends the whole printout after it.
void takeBackOut(OpenFile& spool, std::uint64_t size) {
    try {
        spool.truncate(size);
    } catch (const Failure&) {
    }
}

}  // namespace

OpenFile FilePrinterPort::openSpool() {
    const std::filesystem::path hostPath(name_);
    return hostPath.is_absolute() ? files_.openHostPath(hostPath, OpenMode::Append)
                                  : files_.open(name_, OpenMode::Append);
}

void FilePrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    try {
        OpenFile spool = openSpool();
        // Nothing is written before the size is known: a printout that failed half way could
        // not be taken back out without it.
        const std::uint64_t before = spool.size();
        try {
            for (std::size_t at = delivered; at < job.size();) {
                const std::string_view bytes = job.from(at);
                spool.append(bytes);
                at += bytes.size();
            }
            spool.flush();
        } catch (const Failure&) {
            takeBackOut(spool, before);
            throw;
        }
        // The printout is on the disk: a close that fails now takes nothing off the paper, and
        // reporting it would print the printout twice.
        try {
            spool.close();
        } catch (const Failure&) {
        }
    } catch (const Failure&) {
        throw Failure{failure::kDeviceFault};
    }
    delivered = job.size();
}

}  // namespace kv
