#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"
#include "platform/printer.h"

namespace kv {

inline constexpr std::string_view kSpoolFile = "PRINTOUT.PRN";

// The printer destination named by the KIVARO61_PRINTER setting:
//   unset or empty     the spool file PRINTOUT.PRN in the data directory
//   file:PATH          the spool file PATH (relative to the data directory)
// Throws std::invalid_argument, with a message for the user, for any other value.
std::unique_ptr<PrinterPort> printerPortFromSetting(std::string_view setting,
                                                    const FileSystem& files);

}  // namespace kv
