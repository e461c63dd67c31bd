/*
 * Chooses the lock under which each file of the data directory is read for the archive. The
 * history prefix is looked up once from the settings and then passed in with each name, since it
 * decides which names count as permit histories and so take that permit's own lock.
 */
#include "app/backup/backup_locks.h"

#include <algorithm>
#include <charconv>

#include "common/text.h"
#include "platform/failure.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"
#include "runtime/configuration.h"

namespace kv {
namespace {

constexpr std::size_t kPermitDigits = 5;
constexpr std::size_t kLongestSettings = 64 * 1024;

// The permit number of a history file's name; empty for another name.
std::optional<std::int32_t> historyPermit(std::string_view name, std::string_view prefix) {
    // The exact length keeps both substr calls in range and the number at 99999 or less, so it
    // fits the int32.
    if (name.size() != prefix.size() + kPermitDigits ||
        !sameIgnoringCase(name.substr(0, prefix.size()), prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    if (!allDigits(digits)) return std::nullopt;
    std::int32_t permit = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), permit);
    return permit;
}

std::string usualPrefix() {
    return std::string(kHistoryFolder) + "\\";
}

}  // namespace

BackupReadLock backupReadLock(std::string_view name, std::string_view historyPrefix) {
    if (sameIgnoringCase(name, kPermitFile)) return {true, std::nullopt};
    std::string prefix(historyPrefix);
    // Archive names use "/", the settings "\": with "inspect.fil\", the name "inspect.fil/00042"
    // gives permit 42.
    std::replace(prefix.begin(), prefix.end(), '\\', '/');
    if (const std::optional<std::int32_t> permit = historyPermit(name, prefix)) {
        return {false, historyLock(*permit)};
    }
    // Reached only by names that are no history: in a subfolder they are read without a lock.
    if (name.find('/') != std::string_view::npos) return {};
    return {false, replaceLock(name)};
}

std::string backupHistoryPrefix(FileIo& io, const std::filesystem::path& dataDirectory) {
    try {
        for (const std::string& name : io.list(dataDirectory)) {
            if (!sameIgnoringCase(name, kConfigurationFile)) continue;
            const FileHandle file = io.open(dataDirectory / name, OpenFlags{});
            std::string bytes(kLongestSettings, '\0');
            std::size_t n = 0;
            try {
                n = io.readAt(file, 0, bytes);
            } catch (const Failure&) {
                // Closed here because the outer catch, which falls back to the usual prefix, no
                // longer has the handle.
                io.close(file);
                throw;
            }
            io.close(file);
            bytes.resize(n);
            if (const auto config = parseConfiguration(bytes)) return config->historyPrefix;
        }
    } catch (const Failure&) {
    }
    return usualPrefix();
}

}  // namespace kv
