#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace kv {

// Printing into a folder of PDF files: every printout becomes one PDF, laid out as
// kivaro61-pdf lays out a spool file, named YYYYMMDD-HHMMSS-KIND.pdf or
// YYYYMMDD-HHMMSS-KIND-PERMIT.pdf (the moment it is delivered, the job's label). A name taken
// already, by a printout of the same second here or on another terminal, gets "-2", "-3", ...
// before ".pdf". The document is written to a hidden ".NAME.part" beside it, created
// exclusively, and renamed to the name when it is whole: nobody ever opens half a printout, and
// two terminals never give one name twice. A part left by a crash stays hidden, and its name is
// passed over. A folder that is missing is created; one that cannot be made or written to is a
// device fault.
class PdfPrinterPort final : public PrinterPort {
  public:
    // folder: an absolute host path, or a name in the data directory matched without regard to
    // case, resolved each time a printout is delivered so that it follows the program there.
    PdfPrinterPort(FileSystem& files, std::string folder, Clock& clock)
        : files_(files), folder_(std::move(folder)), clock_(clock) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;
    std::optional<PrintedFile> lastFile() const override { return lastFile_; }

  private:
    std::filesystem::path folderPath();

    FileSystem& files_;
    std::string folder_;
    Clock& clock_;
    std::optional<PrintedFile> lastFile_;
};

}  // namespace kv
