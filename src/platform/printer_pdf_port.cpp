#include "platform/printer_pdf_port.h"

#include <filesystem>

#include "platform/failure.h"
#include "platform/pdf_document.h"
#include "platform/printout_pages.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string wholeJob(const PrintJob& job) {
    std::string bytes;
    bytes.reserve(job.size());
    while (bytes.size() < job.size()) bytes += job.from(bytes.size());
    return bytes;
}

constexpr OpenFlags kNewFile{
    .read = false, .write = true, .create = true, .exclusive = true, .permissions = 0644};

// The hidden file a printout is written to before it takes its name.
fs::path partOf(const fs::path& folder, const std::string& name) {
    return folder / ("." + name + ".part");
}

// The part of a free name, created exclusively and open for writing. A name is taken while its
// part is there (another terminal is writing it, or a crash left it) or once it is there itself:
// whoever holds the part of a name that is not there yet is the only one who can give it.
class ClaimedName {
  public:
    ClaimedName(FileIo& io, fs::path folder, const std::string& stem)
        : io_(io), folder_(std::move(folder)) {
        try {
            for (int n = 1;; ++n) {
                name_ = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
                if (!claim()) continue;
                if (!io_.status(folder_ / name_, Links::Own)) return;
                giveBack();
            }
        } catch (...) {
            giveBack();
            throw;
        }
    }
    ~ClaimedName() { giveBack(); }
    ClaimedName(const ClaimedName&) = delete;
    ClaimedName& operator=(const ClaimedName&) = delete;

    const std::string& name() const { return name_; }

    // Writes the document to the part and gives it the name.
    void write(std::string_view document) {
        io_.writeAt(*part_, 0, document);
        io_.flush(*part_);
        const FileHandle part = *part_;
        part_.reset();
        io_.close(part);
        io_.rename(partOf(folder_, name_), folder_ / name_);
        ownsPart_ = false;
    }

  private:
    // False when the part of the name is there already.
    bool claim() {
        const fs::path part = partOf(folder_, name_);
        try {
            part_ = io_.open(part, kNewFile);
            ownsPart_ = true;
            return true;
        } catch (const Failure&) {
            if (io_.status(part, Links::Own)) return false;
            throw;
        }
    }

    // The part this claim made, unless it became the printout: closed and removed, as far as the
    // files let it be (it runs while a failure unwinds, and must not throw then).
    void giveBack() noexcept {
        try {
            if (part_) {
                const FileHandle part = *part_;
                part_.reset();
                io_.close(part);
            }
        } catch (...) {
            // An unwritten part goes on being removed below.
        }
        try {
            if (ownsPart_) {
                ownsPart_ = false;
                io_.remove(partOf(folder_, name_));
            }
        } catch (...) {
            // A part that cannot be removed stays hidden, and its name is passed over.
        }
    }

    FileIo& io_;
    fs::path folder_;
    std::string name_;
    std::optional<FileHandle> part_;
    bool ownsPart_ = false;  // the part under name_ was made here and is not yet the printout
};

}  // namespace

fs::path PdfPrinterPort::folderPath() {
    const fs::path named(folder_);
    const fs::path path = named.is_absolute() ? named : files_.hostPath(folder_);
    FileIo& io = files_.io();
    const std::optional<FileStatus> status = io.status(path, Links::Follow);
    if (status && status->kind == FileKind::Directory) return path;
    if (status) throw Failure{failure::kDeviceFault};  // a file stands where the folder goes
    if (named.is_absolute()) {
        io.makeDirectory(path);
    } else {
        files_.makeDirectory(folder_);
    }
    return path;
}

void PdfPrinterPort::deliver(const PrintJob& job, std::size_t& delivered) {
    FileIo& io = files_.io();
    std::string document;
    try {
        document = pdf::pdfDocument(pdf::printedPages(wholeJob(job)));
    } catch (const pdf::PdfError&) {
        throw Failure{failure::kDeviceFault};
    }
    try {
        const fs::path folder = folderPath();
        ClaimedName claimed(io, folder,
                            momentStamp(clock_.now()) + "-" + jobLabelText(job.label()));
        claimed.write(document);
        try {
            io.flushDirectory(folder);
        } catch (const Failure&) {
            // The printout is whole under its name; only a power cut could still take the name.
        }
        lastFile_ =
            PrintedFile{PrintedFile::How::SavedAs, (fs::path(folder_) / claimed.name()).string()};
    } catch (const Failure&) {
        throw Failure{failure::kDeviceFault};
    }
    delivered = job.size();
}

}  // namespace kv
