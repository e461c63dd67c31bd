#include "platform/printer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/failure.h"

namespace kv {

// A long printout: its first bytes in an unnamed temporary file that goes with the job, then
// the latest ones, still in memory.
class Printer::HeldJob final : public PrintJob {
  public:
    // Nothing when no temporary file can be had.
    static std::unique_ptr<HeldJob> create(FileIo& io, const JobLabel& label) {
        try {
            return std::unique_ptr<HeldJob>(new HeldJob(io, io.openTemporary(P_tmpdir), label));
        } catch (const Failure&) {
            return nullptr;
        }
    }
    ~HeldJob() override {
        try {
            io_.close(file_);
        } catch (...) {
            // Nothing of an unnamed file outlives its close, whatever the close says.
        }
    }
    HeldJob(const HeldJob&) = delete;
    HeldJob& operator=(const HeldJob&) = delete;

    // False, and the file as it was, when the bytes cannot all be written.
    bool append(std::string_view bytes) {
        try {
            io_.writeAt(file_, written_, bytes);
        } catch (const Failure&) {
            try {
                io_.truncate(file_, written_);
            } catch (const Failure&) {
            }
            return false;
        }
        written_ += bytes.size();
        return true;
    }
    // The bytes in memory that follow those of the file.
    void setTail(std::string_view tail) { tail_ = tail; }

    std::size_t size() const override { return written_ + tail_.size(); }
    // A failed read of the file is reported as a device fault: the printout cannot be had.
    std::string_view from(std::size_t offset) const override {
        if (offset >= written_) return tail_.substr(offset - written_);
        block_.resize(std::min(kBlock, written_ - offset));
        std::size_t got = 0;
        try {
            got = io_.readAt(file_, offset, block_);
        } catch (const Failure&) {
            throw Failure{failure::kDeviceFault};
        }
        if (got == 0) throw Failure{failure::kDeviceFault};
        return std::string_view(block_).substr(0, got);
    }

  private:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    HeldJob(FileIo& io, FileHandle file, const JobLabel& label)
        : PrintJob(label), io_(io), file_(file) {}

    FileIo& io_;
    FileHandle file_;
    std::size_t written_ = 0;
    std::string_view tail_;
    mutable std::string block_;
};

std::string_view printKindName(PrintKind kind) {
    switch (kind) {
        case PrintKind::Permit:
            return "permit";
        case PrintKind::Certificate:
            return "certificate";
        case PrintKind::History:
            return "history";
        case PrintKind::Forms:
            return "forms";
        case PrintKind::CallList:
            return "calllist";
        case PrintKind::Census:
            return "census";
        case PrintKind::Summary:
            return "summary";
        case PrintKind::Activity:
            return "activity";
        case PrintKind::Custom:
            return "custom";
        case PrintKind::SearchList:
            return "searchlist";
        case PrintKind::Lapsing:
            return "lapsing";
        case PrintKind::ChangeLog:
            return "changelog";
    }
    return "printout";
}

std::string jobLabelText(const JobLabel& label) {
    std::string text(printKindName(label.kind));
    if (label.permit) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "-%05d", static_cast<int>(*label.permit % 100000));
        text += digits;
    }
    return text;
}

Printer::Printer(PrinterPort& port, FileIo& io) : port_(port), io_(io) {}

Printer::~Printer() = default;

void Printer::beginJob(const JobLabel& label) {
    abandonJob();
    label_ = label;
    open_ = true;
}

void Printer::send(std::string_view bytes) {
    if (!open_) beginJob(label_);
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t copied = 0;  // bytes before this one are in job_
    for (std::size_t start = 0; start < size;) {
        const auto* lineFeed =
            static_cast<const char*>(std::memchr(data + start, '\n', size - start));
        const std::size_t end =
            lineFeed == nullptr ? size : static_cast<std::size_t>(lineFeed - data);
        if (width_ <= 0 ||
            static_cast<std::size_t>(column_) + (end - start) <= static_cast<std::size_t>(width_)) {
            // Nothing up to the line feed can pass the width: only the column moves.
            const auto* carriageReturn =
                static_cast<const char*>(::memrchr(data + start, '\r', end - start));
            column_ = carriageReturn == nullptr ? column_ + static_cast<int>(end - start)
                                                : static_cast<int>(data + end - carriageReturn - 1);
        } else {
            for (std::size_t i = start; i < end; ++i) {
                if (data[i] == '\r') {
                    column_ = 0;
                    continue;
                }
                if (column_ >= width_) {
                    job_.append(data + copied, i - copied);
                    job_ += "\r\n";
                    copied = i;
                    column_ = 0;
                }
                ++column_;
            }
        }
        if (end == size) break;
        column_ = 0;
        start = end + 1;
    }
    job_.append(data + copied, size - copied);
    if (job_.size() >= kHeldInMemory && !inMemoryOnly_) moveToFile();
}

void Printer::moveToFile() {
    if (!held_) held_ = HeldJob::create(io_, label_);
    // Without a temporary file the printout stays in memory, as short ones do.
    if (held_ && held_->append(job_)) {
        job_.clear();
    } else {
        inMemoryOnly_ = true;
    }
}

void Printer::endJob() {
    if (!open_) return;
    if (held_) {
        held_->setTail(job_);
        port_.deliver(*held_, delivered_);
    } else {
        port_.deliver(TextJob(job_, label_), delivered_);
    }
    lastFile_ = port_.lastFile();
    abandonJob();
}

void Printer::abandonJob() {
    held_.reset();
    job_.clear();
    // A long printout kept in memory gives its memory back.
    if (job_.capacity() > 2 * kHeldInMemory) job_.shrink_to_fit();
    delivered_ = 0;
    column_ = 0;
    open_ = false;
    inMemoryOnly_ = false;
}

}  // namespace kv
