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

// A file of the seam, closed when the object goes; a failed close counts as a failed write.
class WrittenFile {
  public:
    WrittenFile(FileIo& io, const fs::path& path, OpenFlags flags)
        : io_(io), handle_(io.open(path, flags)) {}
    ~WrittenFile() {
        if (!open_) return;
        try {
            io_.close(handle_);
        } catch (const Failure&) {
        }
    }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    void writeWhole(std::string_view bytes) {
        io_.writeAt(handle_, 0, bytes);
        io_.flush(handle_);
        open_ = false;
        io_.close(handle_);
    }

  private:
    FileIo& io_;
    FileHandle handle_;
    bool open_ = true;
};

// Takes the name by creating it empty; false when it is taken already.
bool claimName(FileIo& io, const fs::path& path) {
    try {
        WrittenFile(io, path, kNewFile).writeWhole({});
        return true;
    } catch (const Failure&) {
        if (io.status(path, Links::Own)) return false;
        throw;
    }
}

// The first free name of stem.pdf, stem-2.pdf, stem-3.pdf, ... in folder, taken.
std::string claimFreeName(FileIo& io, const fs::path& folder, const std::string& stem) {
    for (int n = 1;; ++n) {
        const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".pdf";
        if (claimName(io, folder / name)) return name;
    }
}

void removeQuietly(FileIo& io, const fs::path& path) {
    try {
        io.remove(path);
    } catch (const Failure&) {
    }
}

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
        const std::string name =
            claimFreeName(io, folder, momentStamp(clock_.now()) + "-" + jobLabelText(job.label()));
        const fs::path partial = folder / ("." + name + ".part");
        try {
            // A part left by a crash under this name is no one else's: the name was free.
            removeQuietly(io, partial);
            WrittenFile(io, partial, kNewFile).writeWhole(document);
            io.rename(partial, folder / name);
        } catch (const Failure&) {
            removeQuietly(io, partial);
            removeQuietly(io, folder / name);
            throw;
        }
        try {
            io.flushDirectory(folder);
        } catch (const Failure&) {
            // The printout is whole under its name; only a power cut could still take the name.
        }
        lastFile_ = PrintedFile{PrintedFile::How::SavedAs, (fs::path(folder_) / name).string()};
    } catch (const Failure&) {
        throw Failure{failure::kDeviceFault};
    }
    delivered = job.size();
}

}  // namespace kv
