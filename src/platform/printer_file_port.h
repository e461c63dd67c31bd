#pragma once

#include <string>

#include "platform/files.h"
#include "platform/printer.h"

namespace kv {

// Printing into a spool file: every printout is appended to the file as a whole. A printout
// that cannot be written whole is taken back out and reported as a device fault.
class FilePrinterPort final : public PrinterPort {
  public:
    // name: an absolute host path, taken as it is, or a DOS name in the data directory, matched
    // without regard to case like every other file there. It is resolved each time a printout
    // is delivered, so that it follows the program into the data directory.
    FilePrinterPort(FileSystem& files, std::string name) : files_(files), name_(std::move(name)) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;

  private:
    OpenFile openSpool();

    FileSystem& files_;
    std::string name_;
};

}  // namespace kv
