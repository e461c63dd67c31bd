#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printer.h"

namespace kv {

inline constexpr std::string_view kSpoolFile = "PRINTOUT.PRN";

// The printer destination named by the KIVARO61_PRINTER setting:
//   unset or empty          the spool file PRINTOUT.PRN in the data directory
//   file:PATH               the spool file PATH (a name in the data directory, matched without
//                           regard to case, unless it is an absolute path)
//   pdf:FOLDER              one PDF per printout in FOLDER (taken as file: takes PATH)
//   device:PATH             the printer device PATH, for example device:/dev/usb/lp0
//   command:PROGRAM ARG...  a command that gets each printout on its standard input, for
//                           example command:lp -o raw
// A command is split into words at blanks and started directly, never through a shell: quotes
// and backslashes are ordinary characters, and there is no way to put a blank into a word.
struct PrinterSetting {
    enum class Kind { SpoolFile, PdfFolder, Device, Command };
    Kind kind = Kind::SpoolFile;
    std::string path;  // SpoolFile, PdfFolder and Device; empty for the default spool file
    std::vector<std::string> command;  // Command

    bool operator==(const PrinterSetting&) const = default;
};

// Throws std::invalid_argument, with a message for the user, for a value not listed above.
PrinterSetting parsePrinterSetting(std::string_view setting);

// The destination itself. Paths that are not absolute are taken in the data directory, at the
// moment each printout is delivered; the clock names the printouts of a spool file or a folder.
std::unique_ptr<PrinterPort> printerPortFromSetting(std::string_view setting, FileSystem& files,
                                                    Clock& clock);

}  // namespace kv
