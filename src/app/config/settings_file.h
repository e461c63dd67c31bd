#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/files.h"
#include "runtime/configuration.h"
#include "runtime/context.h"

// KIVARO61.cfg as the settings program reads and writes it.
namespace kv {

inline constexpr std::string_view kPreviousConfigurationFile = "KIVARO61.BAK";

struct LoadedSettings {
    Configuration settings;
    bool read = false;   // false: there was no readable file, these are the usual settings
    std::string notice;  // for the clerk when the file was missing or unreadable
};

// The file of the current directory, or the usual settings for this directory.
LoadedSettings loadSettings(const FileSystem& files);

// The twelve items as the system's reader reads them: numbers in decimal, texts in double
// quotes, one item a line, lines ended by CR LF.
std::string settingsText(const Configuration& settings);

// Writes the settings, each file replaced whole (a temporary file, flushed, renamed), the one
// before kept as KIVARO61.BAK, when no terminal runs on this directory or the data directory
// (each read the settings at its start; how many run is said otherwise). The data directory's
// KIVARO61.cfg, which every start-up after the first reads, is written first, as one journalled
// change of that directory; when this program runs in another directory, its own copy follows.
// Pre: every item has passed its check. Returns what to tell the clerk when the settings were
// not saved, nothing when they were.
std::optional<std::string> saveSettings(Context& ctx, const Configuration& settings);

}  // namespace kv
