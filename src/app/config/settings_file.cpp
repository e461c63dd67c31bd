#include "app/config/settings_file.h"

#include <filesystem>
#include <optional>

#include "app/config/setting_checks.h"
#include "common/numeric.h"
#include "journal/change.h"
#include "journal/data_files.h"
#include "journal/journal.h"
#include "journal/journal_file.h"
#include "journal/lock_map.h"
#include "journal/named_locks.h"
#include "journal/terminal_presence.h"
#include "platform/failure.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// This directory as a DOS path on drive C:, when it lies on that drive.
std::string dosPathOf(const fs::path& dir, const DriveMap& drives) {
    const fs::path relative = dir.lexically_relative(drives.root('C'));
    std::string path = "\\";
    if (relative.empty() || *relative.begin() == "..") return path;
    for (const fs::path& part : relative) {
        if (part != ".") path += part.string() + "\\";
    }
    return path;
}

Configuration usualSettings(const FileSystem& files) {
    Configuration c;
    c.firstPermitNumber = 1;
    c.normalRangeSize = 500;
    c.printerFileName = std::string(kPlainPrinter);
    c.leftMarginWidth = 10;
    c.colorScheme = "COLOR";
    c.dataDrive = "C:";
    c.dataPath = dosPathOf(files.currentDirectory(), files.drives());
    c.historyPrefix = "inspect.fil\\";
    return c;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Whether the two names lead to one directory; false when either is not there. A look that
// fails is thrown: taken for two directories, it would have the settings written a second time
// into the one directory, the copy kept of the old settings replaced by the new ones.
bool sameDirectory(const FileSystem& files, const fs::path& a, const fs::path& b) {
    const std::optional<FileStatus> first = files.io().status(a, Links::Follow);
    const std::optional<FileStatus> second = files.io().status(b, Links::Follow);
    return first && second && sameFile(*first, *second);
}

// How many terminals run on the data directory whose lock file is at lockFile.
int terminalsOn(FileIo& io, const fs::path& lockFile) {
    NamedLocks locks(io, lockFile);
    return otherTerminals(locks);
}

// What the clerk is told when terminals are in: every one of them read the settings at its
// start, and would go on with the old ones.
std::string terminalsInText(int terminals) {
    return "THE PERMIT FILES ARE IN USE ON" + numberText(terminals) +
           (terminals == 1 ? "OTHER TERMINAL" : "OTHER TERMINALS") + ": NOTHING WAS SAVED.";
}

void writeInto(FileSystem& files, const std::string& dir, const std::string& text) {
    const std::string current = dir + std::string(kConfigurationFile);
    if (files.exists(current)) {
        files.replace(dir + std::string(kPreviousConfigurationFile), files.readAll(current));
    }
    files.replace(current, text);
}

// The settings of the data directory dataDir, with the copy before them kept: one journalled
// change under the lock of KIVARO61.cfg, whose text is read under it.
void saveInDataDirectory(Context& ctx, const std::string& dataDir, const std::string& text) {
    FileSystem& files = ctx.files();
    // This program is no terminal of the data directory: it takes part in its locks and
    // journal for this one change only.
    const fs::path directory = files.hostPath(dataDir);
    NamedLocks locks(files.io(), directory / kLockFileName);
    Journal journal(files.io(), locks, ctx.clock(), directory / kJournalFile, dataDir);
    Change change(journal, files, Author{ctx.machine.user.login, "config"}, "settings saved",
                  std::nullopt, {*fileLock(kConfigurationFile)});
    const std::string current(kConfigurationFile);
    if (const auto before = dataFileContents(files, dataDir + current)) {
        change.replaceFile(std::string(kPreviousConfigurationFile), *before);
    }
    change.replaceFile(current, text);
    change.commit();
}

}  // namespace

LoadedSettings loadSettings(const FileSystem& files) {
    LoadedSettings loaded;
    std::string bytes;
    try {
        bytes = files.readAll(kConfigurationFile);
    } catch (const Failure&) {
        loaded.settings = usualSettings(files);
        loaded.notice = "THERE IS NO KIVARO61.cfg HERE: THESE ARE THE USUAL SETTINGS.";
        return loaded;
    }
    if (const auto config = parseConfiguration(bytes)) {
        loaded.settings = *config;
        loaded.read = true;
    } else {
        loaded.settings = usualSettings(files);
        loaded.notice = "KIVARO61.cfg CANNOT BE READ: THESE ARE THE USUAL SETTINGS.";
    }
    return loaded;
}

std::string settingsText(const Configuration& c) {
    const std::string items[] = {
        std::to_string(c.firstPermitNumber),
        std::to_string(c.normalRangeSize),
        quoted(c.printerFileName),
        std::to_string(c.leftMarginWidth),
        quoted(c.colorScheme),
        quoted(c.dataDrive),
        quoted(c.dataPath),
        quoted(c.historyPrefix),
        quoted(c.jurisdictionTitle),
        quoted(c.defaultCity),
        quoted(c.defaultState),
        quoted(c.defaultZip),
    };
    std::string text;
    for (const std::string& item : items) text += item + "\r\n";
    return text;
}

std::optional<std::string> saveSettings(Context& ctx, const Configuration& settings) {
    FileSystem& files = ctx.files();
    const std::string text = settingsText(settings);
    // A file the system would read differently is never written.
    if (parseConfiguration(text) != settings) {
        return "THESE SETTINGS CANNOT BE WRITTEN AS KIVARO61 READS THEM.";
    }
    const std::string dataDir = dataDirectoryName(settings);
    try {
        const bool elsewhere =
            !sameDirectory(files, files.hostPath(dataDir), files.currentDirectory());
        const int terminals =
            terminalsOn(files.io(), files.hostPath(kLockFileName)) +
            (elsewhere
                 ? terminalsOn(files.io(), files.hostPath(dataDir + std::string(kLockFileName)))
                 : 0);
        if (terminals > 0) return terminalsInText(terminals);
        saveInDataDirectory(ctx, dataDir, text);
        // The copy of the directory this program runs in, outside the data directory.
        if (elsewhere) writeInto(files, "", text);
    } catch (const Failure& failure) {
        return "THE SETTINGS COULD NOT BE SAVED: ERROR" + numberText(failure.code) + "OCCURRED.";
    }
    return std::nullopt;
}

}  // namespace kv
