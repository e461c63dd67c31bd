#include "journal/redo_run.h"

#include <algorithm>
#include <string>

#include "common/overloaded.h"
#include "common/text.h"
#include "journal/data_files.h"
#include "journal/journal_line.h"
#include "records/highest_number_file.h"
#include "records/permit_file.h"

namespace kv {
namespace {

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string block;
    for (const std::string& line : lines) block += line + "\r\n";
    return block;
}

void flushDirectoryOf(FileSystem& files, const std::string& name) {
    files.io().flushDirectory(files.hostPath(name).parent_path());
}

// A slot torn by a power loss holds, byte by byte, what was there or what was being written.
bool partlyWritten(std::string_view slot, std::string_view before, std::string_view after) {
    for (std::size_t i = 0; i < slot.size(); ++i) {
        if (slot[i] != before[i] && slot[i] != after[i]) return false;
    }
    return true;
}

StepOutcome putSlot(FileSystem& files, const std::string& name, const PutSlot& step) {
    PermitFile permits(files, name);
    StepOutcome outcome = StepOutcome::AlreadyDone;
    permits.update(step.slot, [&](const PermitRecord& current) -> std::optional<PermitRecord> {
        const std::string bytes = current.bytes();
        if (bytes == step.after) return std::nullopt;
        if (!partlyWritten(bytes, step.before, step.after)) {
            outcome = StepOutcome::Superseded;
            return std::nullopt;
        }
        outcome = StepOutcome::Done;
        return PermitRecord::fromBytes(step.after);
    });
    return outcome;
}

StepOutcome raiseHighestNumber(FileSystem& files, const std::string& name,
                               const RaiseHighestNumber& step) {
    const std::optional<std::string> contents = dataFileContents(files, name);
    if (contents) {
        const std::optional<std::int32_t> number = parseHighestNumber(*contents, 0);
        if (number && *number >= step.number) return StepOutcome::AlreadyDone;
    }
    files.replace(name, highestNumberText(step.number));
    return StepOutcome::Done;
}

// Whether the bytes from the noted offset hold lines at a line start; the first byte is one when
// the file had a line end before it.
bool holdsLines(std::string_view tail, std::string_view lines, bool startsALine) {
    for (std::size_t at = tail.find(lines); at != std::string_view::npos;
         at = tail.find(lines, at + 1)) {
        if (at == 0 ? startsALine : tail[at - 1] == '\n') return true;
    }
    return false;
}

// The bytes from the noted offset: what a power loss left of the bytes being written there (their
// first part, and zero bytes where the rest was to go), or nothing yet.
bool cutShort(std::string_view tail, std::string_view written) {
    if (tail.size() > written.size()) return false;
    std::size_t same = 0;
    while (same < tail.size() && tail[same] == written[same]) ++same;
    return tail.find_first_not_of('\0', same) == std::string_view::npos;
}

// Whether the file ends with a line end (or is empty), so that what comes next starts a line.
bool endsALine(const OpenFile& file, std::uint64_t size) {
    if (size == 0) return true;
    char last = '\0';
    file.readAt(size - 1, {&last, 1});
    return last == '\n';
}

StepOutcome appendLines(FileSystem& files, const std::string& name, const AppendLines& step) {
    const std::string block = joinedLines(step.lines);
    const bool existed = dataFileStatus(files, name).has_value();
    OpenFile file = files.open(name, OpenMode::ReadWrite);
    const std::uint64_t size = file.size();
    std::string tail;
    if (size > step.offset) {
        tail.resize(size - step.offset);
        file.readAt(step.offset, tail);
    }
    const bool startsALine = size >= step.offset && endsALine(file, step.offset);
    if (holdsLines(tail, block, startsALine)) return StepOutcome::AlreadyDone;
    // A line that a crash cut short before the offset gets its line end, so that these stand
    // whole.
    const std::string written = (startsALine ? "" : "\r\n") + block;
    if (size >= step.offset && cutShort(tail, written)) {
        file.writeAt(step.offset, written);
    } else {
        // Others went on before this was finished: the lines go after what they wrote.
        file.writeAt(size, (endsALine(file, size) ? "" : "\r\n") + block);
    }
    file.flush();
    file.close();
    if (!existed) flushDirectoryOf(files, name);
    return StepOutcome::Done;
}

// text without the first occurrence of each of lines, its lines ended by CR LF.
std::string withoutLines(std::string_view text, std::vector<std::string> lines) {
    std::string kept;
    for (std::string_view line : splitLines(text)) {
        const auto named = std::find(lines.begin(), lines.end(), line);
        if (named != lines.end()) {
            lines.erase(named);
        } else {
            kept.append(line).append("\r\n");
        }
    }
    return kept;
}

StepOutcome removeLines(FileSystem& files, const std::string& name, const RemoveLines& step) {
    const std::string contents = dataFileContents(files, name).value_or("");
    if (contents.size() < step.size) return StepOutcome::AlreadyDone;
    const std::string_view noted = std::string_view(contents).substr(0, step.size);
    if (checkValue(noted) != step.check) return StepOutcome::AlreadyDone;
    const std::string kept = withoutLines(noted, step.lines);
    if (kept == noted) return StepOutcome::AlreadyDone;  // none of them was there
    files.replace(name, kept + contents.substr(step.size));
    return StepOutcome::Done;
}

StepOutcome removeFile(FileSystem& files, const std::string& name, const RemoveFile& step) {
    const std::optional<std::string> contents = dataFileContents(files, name);
    if (!contents) return StepOutcome::AlreadyDone;
    if (!contents->starts_with(step.text)) return StepOutcome::Superseded;
    files.remove(name);
    flushDirectoryOf(files, name);
    return StepOutcome::Done;
}

StepOutcome replaceFile(FileSystem& files, const std::string& name, const ReplaceFile& step) {
    const std::optional<std::string> contents = dataFileContents(files, name);
    if (contents == step.text) return StepOutcome::AlreadyDone;
    const bool asNoted =
        step.before ? contents && checkValue(*contents) == *step.before : !contents;
    if (!asNoted) return StepOutcome::Superseded;
    files.replace(name, step.text);
    return StepOutcome::Done;
}

StepOutcome appendBytes(FileSystem& files, const std::string& name, const AppendBytes& step) {
    const bool existed = dataFileStatus(files, name).has_value();
    OpenFile file = files.open(name, OpenMode::ReadWrite);
    const std::uint64_t size = file.size();
    std::string tail;
    if (size > step.offset) {
        tail.resize(size - step.offset);
        file.readAt(step.offset, tail);
    }
    if (tail.find(step.bytes) != std::string::npos) return StepOutcome::AlreadyDone;
    // Over what a power loss left of them, or else after whatever others appended meanwhile.
    file.writeAt(size >= step.offset && cutShort(tail, step.bytes) ? step.offset : size,
                 step.bytes);
    file.flush();
    file.close();
    if (!existed) flushDirectoryOf(files, name);
    return StepOutcome::Done;
}

}  // namespace

StepOutcome runStep(FileSystem& files, std::string_view dataPath, const RedoStep& step) {
    const std::string name = std::string(dataPath) + stepFile(step);
    return std::visit(
        Overloaded{
            [&](const PutSlot& put) { return putSlot(files, name, put); },
            [&](const RaiseHighestNumber& raise) { return raiseHighestNumber(files, name, raise); },
            [&](const AppendLines& append) { return appendLines(files, name, append); },
            [&](const RemoveLines& remove) { return removeLines(files, name, remove); },
            [&](const RemoveFile& remove) { return removeFile(files, name, remove); },
            [&](const ReplaceFile& replace) { return replaceFile(files, name, replace); },
            [&](const AppendBytes& append) { return appendBytes(files, name, append); },
        },
        step);
}

}  // namespace kv
