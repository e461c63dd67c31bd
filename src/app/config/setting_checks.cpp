/*
 * Decides whether an answer for one of the settings may be stored, and in what form. checkItem
 * trims the text, refuses characters that would break the file, then picks the rule by item
 * number; the result carries the value to store, a refusal for the clerk, or the name of a missing
 * folder. Some rules look at the disk through the other settings as they stand, so a verdict can
 * change when the data drive or path does. Nothing is written or created here.
 */
#include "app/config/setting_checks.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/text.h"
#include "platform/failure.h"

namespace kv {
namespace {

constexpr std::string_view kPermitFile = "BUILDING.DBF";

bool letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

Verdict accepted(std::string value) {
    return {Verdict::Kind::Accepted, std::move(value), {}, {}};
}

Verdict refused(std::string message) {
    return {Verdict::Kind::Refused, {}, std::move(message), {}};
}

// Five digits at most keep std::stoi from overflowing and still reach 99999, the largest limit
// used below. Signs, blanks and empty text fail, and so does "000001" for its length.
bool wholeNumberIn(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 5 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int value = std::stoi(text);
    return value >= low && value <= high;
}

// The file is read item by item: a double quote would end a quoted item, a Ctrl-Z the file.
bool storable(const std::string& text) {
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative without the cast, hence below
        // 0x20 and refused.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// Splits at every backslash and keeps empty parts: "INSPECT.FIL\" gives "INSPECT.FIL" and "". Even
// empty text gives one part, so the result is never empty.
std::vector<std::string> components(std::string_view path) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : path) {
        if (c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

// Folder names between backslashes, each a plain name.
bool plainFolders(const std::vector<std::string>& parts) {
    return !parts.empty() && std::all_of(parts.begin(), parts.end(),
                                         [](const std::string& part) { return plainName(part); });
}

// What the DOS name stands for: nothing when it is not there, also when a folder on the way is
// missing; Other when what it is cannot be told.
std::optional<FileKind> kindOf(const FileSystem& files, const std::string& dosName) {
    std::filesystem::path path;
    try {
        path = files.hostPath(dosName);
    } catch (const Failure&) {
        return std::nullopt;
    }
    try {
        const std::optional<FileStatus> status = files.io().status(path, Links::Follow);
        if (!status) return std::nullopt;
        return status->kind;
    } catch (const Failure&) {
        return FileKind::Other;
    }
}

// A missing folder is no refusal yet: the verdict carries its DOS name so that the caller can
// offer to create it.
Verdict folderVerdict(const FileSystem& files, std::string value, const std::string& folder) {
    const std::optional<FileKind> kind = kindOf(files, folder);
    if (!kind) return {Verdict::Kind::MissingFolder, std::move(value), {}, folder};
    if (kind == FileKind::Directory) return accepted(std::move(value));
    return refused(value + " IS NOT A FOLDER.");
}

bool permitFileHoldsPermits(const CheckContext& context) {
    try {
        const std::optional<FileStatus> status = context.files.io().status(
            context.files.hostPath(dataDirectoryName(context.settings) + std::string(kPermitFile)),
            Links::Follow);
        // An empty permit file has no slots to misread, so it leaves the first number free to
        // change.
        return status && status->kind == FileKind::File && status->size > 0;
    } catch (const Failure&) {
        return false;
    }
}

// Written without leading zeros, as the system writes numbers.
Verdict wholeNumber(const std::string& text, int low, int high, const std::string& what) {
    if (!wholeNumberIn(text, low, high)) {
        return refused(what + " MUST BE A WHOLE NUMBER FROM " + std::to_string(low) + " TO " +
                       std::to_string(high) + ".");
    }
    // The round trip through a number drops leading zeros: "007" is stored as "7".
    return accepted(std::to_string(std::stoi(text)));
}

// The disk is looked at only when the number differs from the one read. With 1000 as first number,
// permit 1005 sits in slot 5; with 1001 it would be sought in slot 4.
Verdict checkFirstNumber(const CheckContext& context, const std::string& text) {
    Verdict verdict = wholeNumber(text, 1, 99999, "THE FIRST PERMIT NUMBER");
    if (verdict.kind != Verdict::Kind::Accepted) return verdict;
    // A permit's slot is its number less the first number: another first number would read
    // every stored permit from the wrong slot and write new ones over old ones.
    if (context.savedFirstNumber && std::stoi(text) != *context.savedFirstNumber &&
        permitFileHoldsPermits(context)) {
        return refused("THE PERMIT FILE HOLDS PERMITS: ITS FIRST NUMBER CANNOT CHANGE.");
    }
    return verdict;
}

// The plain printer is accepted in any letter case before the file check, so no file of that name
// has to exist, and it is stored in its fixed spelling. Other names keep the case they were typed
// in.
Verdict checkPrinterFile(const CheckContext& context, const std::string& text) {
    if (upper(text) == kPlainPrinter) return accepted(std::string(kPlainPrinter));
    if (text.empty()) return refused("NAME A PRINTER FILE, OR ASCII.PRS FOR A PLAIN PRINTER.");
    if (!plainName(text))
        return refused(
            "NAME A PRINTER FILE OF THE DATA DIRECTORY BY ITS NAME ALONE, AS EPSON.PRS.");
    // A name that is not found yields no kind at all, which also differs from File and is refused.
    if (kindOf(context.files, dataDirectoryName(context.settings) + text) != FileKind::File) {
        return refused("THERE IS NO PRINTER FILE " + text + " IN THE DATA DIRECTORY.");
    }
    return accepted(text);
}

// The length and backslash tests must come before the folder test: they prove two backslashes,
// hence at least three parts, so the range between first and last is valid.
Verdict checkDataPath(const CheckContext& context, const std::string& text) {
    const auto parts = components(text);
    // "\PERMITS\" splits into "", "PERMITS", "": the folders lie between the first and last.
    if (text.size() < 3 || text.front() != '\\' || text.back() != '\\' ||
        !plainFolders(std::vector<std::string>(parts.begin() + 1, parts.end() - 1))) {
        return refused(
            "THE DATA PATH NEEDS A BACKSLASH AT BOTH ENDS AND A FOLDER, AS \\PERMITS\\.");
    }
    return folderVerdict(context.files, text, context.settings.dataDrive + text);
}

// This name is relative to the data directory, so there is no leading backslash to skip and just
// the empty last part is left out.
Verdict checkHistoryFolder(const CheckContext& context, const std::string& text) {
    const auto parts = components(text);
    if (text.size() < 2 || text.back() != '\\' ||
        !plainFolders(std::vector<std::string>(parts.begin(), parts.end() - 1))) {
        return refused(
            "NAME A FOLDER OF THE DATA DIRECTORY, ENDING IN A BACKSLASH: INSPECT.FIL\\.");
    }
    return folderVerdict(context.files, text, dataDirectoryName(context.settings) + text);
}

}  // namespace

std::string dataDirectoryName(const Configuration& settings) {
    return settings.dataDrive + settings.dataPath;
}

Verdict checkItem(const CheckContext& context, std::size_t item, std::string_view answer) {
    const std::string text = trim(answer);
    if (!storable(text))
        return refused("A DOUBLE QUOTE OR A CONTROL CHARACTER CANNOT BE STORED IN THE SETTINGS.");
    // The numbers are positions in settingItems(); an item added or moved there has to change here
    // too.
    switch (item) {
        case 0:
            return checkFirstNumber(context, text);
        case 1:
            return wholeNumber(text, 1, 99999, "THE NORMAL SEARCH RANGE");
        case 2:
            return checkPrinterFile(context, text);
        case 3:
            return wholeNumber(text, 0, 40, "THE LEFT MARGIN");
        case 4:
            if (upper(text) != "COLOR" && upper(text) != "MONOCHROME")
                return refused("THE SCREEN COLOURS ARE COLOR OR MONOCHROME.");
            return accepted(upper(text));
        case 5:
            if (text.size() != 2 || text[1] != ':' || !letter(text[0]))
                return refused("THE DATA DRIVE IS A LETTER AND A COLON, AS C:.");
            return accepted(upper(text));
        case 6:
            return checkDataPath(context, text);
        case 7:
            return checkHistoryFolder(context, text);
        case 8:
            if (text.size() > 78) return refused("THE TITLE MAY BE 78 CHARACTERS LONG AT MOST.");
            return accepted(text);
        case 10:
            if (text.size() != 2 || !letter(text[0]) || !letter(text[1]))
                return refused("THE STATE IS TWO LETTERS, AS IL.");
            return accepted(upper(text));
        default:  // city and ZIP: as the entry pages offer them
            return accepted(text);
    }
}

}  // namespace kv
