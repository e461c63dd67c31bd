#include "platform/printer_setting.h"

#include <stdexcept>
#include <string>

#include "platform/printer_file_port.h"

namespace kv {
namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::unique_ptr<PrinterPort> printerPortFromSetting(std::string_view setting,
                                                    const FileSystem& files) {
    if (setting.empty()) {
        return std::make_unique<FilePrinterPort>(
            [&files] { return files.currentDirectory() / std::string(kSpoolFile); });
    }
    if (startsWith(setting, "file:") && setting.size() > 5) {
        const std::filesystem::path path(std::string(setting.substr(5)));
        return std::make_unique<FilePrinterPort>([&files, path] {
            return path.is_absolute() ? path : files.currentDirectory() / path;
        });
    }
    throw std::invalid_argument("KIVARO61_PRINTER must be file:PATH (or be left unset), not \"" +
                                std::string(setting) + "\"");
}

}  // namespace kv
