/*
 * Collects the steps of one change in a journal entry and carries them out at commit. The step
 * methods look at the files but write nothing to them; each adds a step noting what it needs, such
 * as a size, a check value or the old contents. Those notes hold only under the locks, which the
 * object keeps for its lifetime. Two pairs of members, for the entry and for its done mark, record
 * how far commit() came, so a repeated call can resume.
 */
#include "journal/change.h"

#include <stdexcept>

#include "journal/data_files.h"
#include "journal/journal_line.h"
#include "records/highest_number_file.h"
#include "records/permit_file.h"

namespace kv {
namespace {

// A line as the step keeps it: without its line end.
std::string withoutLineEnd(std::string line) {
    // The line feed must go first: in "a\r\n" the carriage return is not last until then.
    if (line.ends_with('\n')) line.pop_back();
    if (line.ends_with('\r')) line.pop_back();
    return line;
}

std::vector<std::string> withoutLineEnds(std::vector<std::string> lines) {
    for (std::string& line : lines) line = withoutLineEnd(std::move(line));
    return lines;
}

}  // namespace

Change::Change(Journal& journal, FileSystem& files, Author author, std::string action,
               std::optional<std::int32_t> permit, std::vector<NamedLock> locks)
    : journal_(journal), files_(files) {
    // An entry with no lock could be finished by another terminal while this one is at it.
    if (locks.empty()) throw std::logic_error("a change of " + action + " without a lock");
    locks_ = LockSet(journal.locks(), std::move(locks));
    entry_.user = std::move(author.user);
    entry_.terminal = std::move(author.terminal);
    entry_.action = std::move(action);
    entry_.permit = permit;
    // The names come from locks_ because the parameter has been moved from.
    entry_.locks = locks_.held();
    // Recovery runs before any step is noted, since finishing an earlier entry can change the
    // sizes and contents the steps record.
    journal.recover(files, locks_.held());
}

Change::~Change() {
    // Members are destroyed after this body, so the journal hears of the unfinished entry before
    // locks_ goes.
    if (written_ && !done_) journal_.ended(*written_, false);
}

std::string Change::fileName(const std::string& file) const {
    return journal_.dataPath() + file;
}

void Change::describe(std::vector<FieldChange> changes) {
    entry_.changes = std::move(changes);
}

PermitRecord Change::putSlot(std::int32_t slot, const PermitRecord& after) {
    const std::string file(kPermitFile);
    const PermitRecord before = PermitFile(files_, fileName(file)).read(slot);
    entry_.steps.push_back(PutSlot{file, slot, before.bytes(), after.bytes()});
    return before;
}

void Change::raiseHighestNumber(std::int32_t number) {
    entry_.steps.push_back(RaiseHighestNumber{std::string(kHighestNumberFile), number});
}

std::uint64_t Change::sizeToAppendTo(const std::string& file) const {
    // Not dataFileStatus(): an append that cannot be done is not made a step to be finished.
    const std::optional<FileStatus> status = files_.status(fileName(file));
    // A file that does not exist yet counts as size 0, and the append starts it.
    return status ? status->size : 0;
}

void Change::appendLines(std::string file, std::vector<std::string> lines) {
    // The size is taken before file is moved into the step.
    const std::uint64_t size = sizeToAppendTo(file);
    entry_.steps.push_back(AppendLines{std::move(file), size, withoutLineEnds(std::move(lines))});
}

void Change::appendBytes(std::string file, std::string bytes) {
    const std::uint64_t size = sizeToAppendTo(file);
    entry_.steps.push_back(AppendBytes{std::move(file), size, std::move(bytes)});
}

void Change::removeLines(std::string file, std::vector<std::string> lines) {
    const std::string name = fileName(file);
    // A missing file is treated as empty. The size and check value describe the whole contents the
    // lines are to be taken from.
    const std::string contents = dataFileContents(files_, name).value_or("");
    entry_.steps.push_back(RemoveLines{std::move(file), contents.size(), checkValue(contents),
                                       withoutLineEnds(std::move(lines))});
}

bool Change::removeFile(std::string file) {
    const std::string name = fileName(file);
    std::optional<std::string> text = dataFileContents(files_, name);
    if (!text) return false;
    entry_.steps.push_back(RemoveFile{std::move(file), std::move(*text)});
    return true;
}

void Change::put(const std::function<JournalJson(std::uint64_t offset)>& record,
                 std::optional<std::uint64_t>& wrote, bool& flushed) {
    // There are three cases: already flushed, nothing to do; written but not flushed, flush alone;
    // neither, append. append() gets the address of wrote, so a failure after the write is still
    // known on the next call.
    if (flushed) return;
    if (wrote) {
        journal_.file().flush();
    } else {
        journal_.file().append(record, &wrote);
    }
    flushed = true;
}

void Change::replaceFile(std::string file, std::string text) {
    // As for an append, a file whose folder is not there cannot be written.
    const std::string name = fileName(file);
    // No value means there was no file, which keeps that case apart from an empty one.
    const std::optional<std::uint32_t> before =
        files_.status(name) ? std::optional(checkValue(files_.readAll(name))) : std::nullopt;
    entry_.steps.push_back(ReplaceFile{std::move(file), before, std::move(text)});
}

Change::Outcome Change::commit() {
    // A repeated commit keeps the time already written in the journal.
    if (!written_) entry_.time = isoTimeText(journal_.clock().now());
    try {
        put(
            [&](std::uint64_t offset) {
                // The entry's id is its offset in the journal, known only when the line is being
                // written.
                entry_.id = offset;
                return entryJson(entry_);
            },
            written_, flushed_);
    } catch (...) {
        // The entry may be in the journal although the flush failed; it is then reported as begun,
        // matching the ended() call in the destructor.
        if (written_) journal_.begun(*written_);
        throw;
    }
    journal_.begun(*written_);
    Outcome outcome{*written_, {}};
    for (const RedoStep& step : entry_.steps) {
        // If a step throws, this outcome is lost; the next commit() starts a new one and runs the
        // steps from the first again.
        outcome.steps.push_back(runStep(files_, journal_.dataPath(), step));
    }
    put([&](std::uint64_t) { return doneJson({*written_, false}); }, doneWritten_, done_);
    journal_.ended(*written_, true);
    return outcome;
}

}  // namespace kv
