#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/spool_jobs.h"

namespace kv {

// Printing into a spool file: every printout is appended to the file as a whole. A printout
// that cannot be written whole is taken back out and reported as a device fault.
class FilePrinterPort final : public PrinterPort {
  public:
    // name: an absolute host path, taken as it is, or a DOS name in the data directory, matched
    // without regard to case like every other file there. It is resolved each time a printout
    // is delivered, so that it follows the program into the data directory. The file gets the
    // bytes alone: nothing says where a printout begins, and the port names no file.
    FilePrinterPort(FileSystem& files, std::string name) : files_(files), name_(std::move(name)) {}
    // The spool file a user reads: beside the bytes, each printout's place and name is added to
    // its list of jobs (spool_jobs.h), and the port says where the printout went. Terminals
    // printing into one spool take turns, by an exclusive lock of the whole spool file, so that
    // each line tells its own printout's place.
    FilePrinterPort(FileSystem& files, std::string name, Clock& clock)
        : files_(files), name_(std::move(name)), clock_(&clock) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;
    std::optional<PrintedFile> lastFile() const override;

  private:
    OpenFile openSpool();
    void listJob(const PrintJob& job, const SpoolJob& place);

    FileSystem& files_;
    std::string name_;
    Clock* clock_ = nullptr;  // none: the bytes alone
};

}  // namespace kv
