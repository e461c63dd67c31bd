#include "platform/printer_file_port.h"

#include <filesystem>

#include "platform/failure.h"
#include "platform/spool_jobs.h"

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

// Waits for the other terminals printing into the spool. A file that takes no locks (a device,
// a file system without them) is printed into all the same.
void takeTurn(OpenFile& spool) {
    try {
        spool.lock(0, 0, LockKind::Exclusive, LockWait::Wait);
    } catch (const Failure&) {
    }
}

}  // namespace

OpenFile FilePrinterPort::openSpool() {
    const std::filesystem::path hostPath(name_);
    return hostPath.is_absolute() ? files_.openHostPath(hostPath, OpenMode::Append)
                                  : files_.open(name_, OpenMode::Append);
}

void FilePrinterPort::listJob(const PrintJob& job, const SpoolJob& place) {
    // The printout is on the disk: a list that cannot take its line leaves it in a stretch that
    // no line covers, which still counts as a printout of its own.
    try {
        const std::filesystem::path hostPath(name_);
        const std::filesystem::path spool =
            hostPath.is_absolute() ? hostPath : files_.hostPath(name_);
        OpenFile list = files_.openHostPath(spoolJobsPath(spool), OpenMode::Append);
        list.append(
            spoolJobsLine(place, momentStamp(clock_->now()) + "-" + jobLabelText(job.label())));
        list.flush();
        list.close();
    } catch (const Failure&) {
    }
}

void FilePrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    try {
        OpenFile spool = openSpool();
        if (clock_ != nullptr) takeTurn(spool);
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
        if (clock_ != nullptr) listJob(job, {before, job.size() - delivered});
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

std::optional<PrintedFile> FilePrinterPort::lastFile() const {
    if (clock_ == nullptr) return std::nullopt;
    return PrintedFile{PrintedFile::How::AppendedTo, name_};
}

}  // namespace kv
