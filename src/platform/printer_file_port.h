#pragma once

#include <filesystem>
#include <functional>

#include "platform/printer.h"

namespace kv {

// Printing into a spool file: every printout is appended to the file as a whole. A printout
// that cannot be written whole is taken back out and reported as a device fault.
class FilePrinterPort final : public PrinterPort {
  public:
    // where() names the file at the moment a printout is delivered, so that a name relative to
    // the data directory follows the program into it.
    explicit FilePrinterPort(std::function<std::filesystem::path()> where)
        : where_(std::move(where)) {}
    void deliver(std::string_view job, std::size_t& delivered) override;

  private:
    std::function<std::filesystem::path()> where_;
};

}  // namespace kv
