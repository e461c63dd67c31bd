/*
 * Turns the text of the printer setting into the port that printouts are delivered to. Parsing
 * comes first and touches no file or device: it cuts the text into a kind plus a path or a
 * command, or throws. The port is then built from that result and keeps references to the file
 * system, and for files and folders to the clock, so both must outlive it.
 */
#include "platform/printer_setting.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "platform/printer_command_port.h"
#include "platform/printer_device_port.h"
#include "platform/printer_file_port.h"
#include "platform/printer_pdf_port.h"

namespace kv {
namespace {

// A text shorter than the prefix gives false, because substr cuts its count to what is there.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !isBlank(text[i])) ++i;
        // Blanks at the end of the text leave i equal to start, so no empty word is added: "lp  -o
        // raw " gives "lp", "-o" and "raw".
        if (i > start) out.emplace_back(text.substr(start, i - start));
    }
    return out;
}

[[noreturn]] void badSetting(std::string_view setting, std::string_view why) {
    throw std::invalid_argument(
        "KIVARO61_PRINTER=\"" + std::string(setting) + "\": " + std::string(why) +
        ". Use file:PATH, pdf:FOLDER, device:PATH or command:PROGRAM ARGUMENTS, or "
        "leave it unset for the file PRINTOUT.PRN in the data directory.");
}

// A path that is not absolute follows the program into the data directory.
std::function<std::filesystem::path()> inDataDirectory(const FileSystem& files,
                                                       const std::filesystem::path& path) {
    // The path is copied but files is held by reference; the current directory is asked for at
    // each call, not here.
    return [&files, path] { return path.is_absolute() ? path : files.currentDirectory() / path; };
}

}  // namespace

PrinterSetting parsePrinterSetting(std::string_view setting) {
    // The path stays empty here; printerPortFromSetting puts kSpoolFile in its place.
    if (setting.empty()) return {};
    if (startsWith(setting, "file:")) {
        if (setting.size() == 5) badSetting(setting, "the file name is missing");
        return {PrinterSetting::Kind::SpoolFile, std::string(setting.substr(5)), {}};
    }
    if (startsWith(setting, "pdf:")) {
        if (setting.size() == 4) badSetting(setting, "the folder name is missing");
        return {PrinterSetting::Kind::PdfFolder, std::string(setting.substr(4)), {}};
    }
    if (startsWith(setting, "device:")) {
        if (setting.size() == 7) badSetting(setting, "the device name is missing");
        return {PrinterSetting::Kind::Device, std::string(setting.substr(7)), {}};
    }
    if (startsWith(setting, "command:")) {
        std::vector<std::string> command = words(setting.substr(8));
        // Blanks alone after the colon give no words either. CommandPrinterPort relies on a
        // command that is not empty.
        if (command.empty()) badSetting(setting, "the command is missing");
        return {PrinterSetting::Kind::Command, {}, std::move(command)};
    }
    badSetting(setting, "unknown kind of printer");
}

std::unique_ptr<PrinterPort> printerPortFromSetting(std::string_view setting, FileSystem& files,
                                                    Clock& clock) {
    PrinterSetting parsed = parsePrinterSetting(setting);
    switch (parsed.kind) {
        case PrinterSetting::Kind::SpoolFile: {
            const std::string name = parsed.path.empty() ? std::string(kSpoolFile) : parsed.path;
            // Passing the clock chooses the constructor that also lists each printout and takes
            // turns by a lock.
            return std::make_unique<FilePrinterPort>(files, name, clock);
        }
        case PrinterSetting::Kind::PdfFolder:
            return std::make_unique<PdfPrinterPort>(files, parsed.path, clock);
        case PrinterSetting::Kind::Device:
            return std::make_unique<DevicePrinterPort>(inDataDirectory(files, parsed.path));
        case PrinterSetting::Kind::Command:
            return std::make_unique<CommandPrinterPort>(std::move(parsed.command));
    }
    // Reached only by a kind outside the enumeration, since each case returns.
    badSetting(setting, "unknown kind of printer");
}

}  // namespace kv
