#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/printer.h"

namespace kv {

// Printing straight to a printer device such as /dev/usb/lp0 or /dev/lp0. The device is opened
// for each printout. Bytes the device has taken are counted at once, so that a printout retried
// after a fault goes on where the paper stopped and no byte is printed twice.
//
// Faults: out of paper (ENOSPC) is 27; a missing or unplugged device (ENOENT, ENODEV, ENXIO) is
// 71, not ready; EIO and anything else is 25, device fault.
class DevicePrinterPort final : public PrinterPort {
  public:
    // where() names the device at the moment a printout is delivered.
    explicit DevicePrinterPort(std::function<std::filesystem::path()> where)
        : where_(std::move(where)) {}
    void deliver(const PrintJob& job, std::size_t& delivered) override;

  private:
    std::function<std::filesystem::path()> where_;
};

}  // namespace kv
