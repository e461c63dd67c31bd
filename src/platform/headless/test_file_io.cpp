/*
 * Carries file operations out through real_ while numbering and recording them, and can make
 * chosen ones fail or end the simulated process at one of them. An operation takes mutex_ and
 * passes begin(), which may throw, before it reaches real_. Once powerLossAt() has been called,
 * writes, appends and truncations are also noted in unflushed_ by path, with what they overwrite.
 * A flush drops the notes of its file; stop() uses those still left to put the files back as a
 * power loss would leave them.
 */
#include "platform/headless/test_file_io.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/failure.h"

namespace kv {
namespace {

using Kind = FileOperation::Kind;

constexpr std::string_view kindName(Kind kind) {
    switch (kind) {
        case Kind::Open:
            return "open";
        case Kind::OpenTemporary:
            return "openTemporary";
        case Kind::Close:
            return "close";
        case Kind::ReadAt:
            return "readAt";
        case Kind::WriteAt:
            return "writeAt";
        case Kind::Append:
            return "append";
        case Kind::Size:
            return "size";
        case Kind::Truncate:
            return "truncate";
        case Kind::Flush:
            return "flush";
        case Kind::Rename:
            return "rename";
        case Kind::Remove:
            return "remove";
        case Kind::MakeDirectory:
            return "makeDirectory";
        case Kind::RemoveDirectory:
            return "removeDirectory";
        case Kind::FlushDirectory:
            return "flushDirectory";
        case Kind::List:
            return "list";
        case Kind::Status:
            return "status";
        case Kind::WritableDirectory:
            return "writableDirectory";
        case Kind::Lock:
            return "lock";
        case Kind::Unlock:
            return "unlock";
        case Kind::LockedByOther:
            return "lockedByOther";
    }
    return "?";
}

FileOperation onPath(Kind kind, const std::filesystem::path& path) {
    return FileOperation{kind, path, {}, 0, 0};
}

// The bytes a change counts for in the cut: a truncation counts as one.
std::uint64_t weight(std::uint64_t written) {
    // With kept_ 0 the cut is 0: a truncation weighing 0 would end at 0, not beyond the cut, and
    // so count as on the disk.
    return std::max<std::uint64_t>(written, 1);
}

}  // namespace

// Gives for example "writeAt /d/a 6 8", offset before length. The numbers are left out when both
// are zero, so a truncation to 0 shows only its kind and path.
std::string FileOperation::text() const {
    std::string text(kindName(kind));
    if (!path.empty()) text += " " + path.string();
    if (!to.empty()) text += " " + to.string();
    if (offset != 0 || length != 0) {
        text += " " + std::to_string(offset) + " " + std::to_string(length);
    }
    return text;
}

// Numbers start at 1 with the first operation of this object, not with this call: n 3 and count 2
// fail the third and fourth, and a retry uses up a number of its own.
void TestFileIo::failAt(std::uint64_t n, int error, std::uint64_t count) {
    const std::lock_guard guard(mutex_);
    failFrom_ = n;
    failUntil_ = n + count;
    failError_ = error;
}

// Bytes already written stay in the files, flushed or not. The stop is shared with powerLossAt():
// the later call wins.
void TestFileIo::killAt(std::uint64_t n) {
    const std::lock_guard guard(mutex_);
    stopAt_ = n;
    stop_ = Stop::Kill;
}

void TestFileIo::powerLossAt(std::uint64_t n, double kept) {
    const std::lock_guard guard(mutex_);
    stopAt_ = n;
    stop_ = Stop::PowerLoss;
    kept_ = std::clamp(kept, 0.0, 1.0);
    // Only changes made from here on are noted; earlier ones count as already on the disk, so the
    // call must come before the writes that are to be lost.
    tracking_ = true;
}

std::uint64_t TestFileIo::count() const {
    const std::lock_guard guard(mutex_);
    return operations_.size();
}

std::vector<FileOperation> TestFileIo::operations() const {
    const std::lock_guard guard(mutex_);
    return operations_;
}

bool TestFileIo::crashed() const {
    const std::lock_guard guard(mutex_);
    return crashed_;
}

// Callers hold mutex_ and call this ahead of real_. An injected failure is recorded and numbered
// like a success; after a crash nothing more is recorded.
void TestFileIo::begin(FileOperation operation) {
    if (crashed_) throw SimulatedCrash{};
    operations_.push_back(std::move(operation));
    const std::uint64_t number = operations_.size();
    // Checked before the failure range, so a stop wins over a failure set for the same number.
    if (stop_ != Stop::None && number == stopAt_) stop();
    if (number >= failFrom_ && number < failUntil_) {
        throw Failure{failureFromErrno(failError_), failError_};
    }
}

void TestFileIo::stop() {
    // Set first, so that later operations throw in begin() even when undoing the changes below
    // ends in an exception.
    crashed_ = true;
    // The process is gone: its files close, and its record locks go with them.
    for (const auto& [handle, opened] : open_) {
        try {
            real_.close(FileHandle{handle});
        } catch (const Failure&) {
        }
    }
    open_.clear();
    if (stop_ == Stop::PowerLoss) loseUnflushed();
    throw SimulatedCrash{};
}

// Each file is cut on its own: kept_ is the share of that file's unflushed changes, in the order
// they were made, that survives.
void TestFileIo::loseUnflushed() {
    for (const auto& [path, changes] : unflushed_) {
        try {
            if (!changes.empty()) undoAfterCut(path, changes);
        } catch (const Failure& failure) {
            // The test's own files refuse what the model needs: no test may go on as if it held.
            throw std::runtime_error("the power loss cannot undo the changes to " + path.string() +
                                     ": " + failureCause(failure));
        }
    }
    unflushed_.clear();
}

void TestFileIo::undoAfterCut(const std::filesystem::path& path,
                              const std::vector<Unflushed>& changes) {
    std::uint64_t total = 0;
    for (const Unflushed& change : changes) total += weight(change.written.size());
    // With writes of 10 and 20 bytes and kept_ 0.5, total is 30 and cut 15: the first write ends
    // at 10 and stays, the second ends at 30, so first becomes 1 and reached 5.
    const auto cut = static_cast<std::uint64_t>(std::floor(kept_ * static_cast<double>(total)));
    // The first change that does not reach the disk whole, and how much of it does.
    std::size_t first = 0;
    std::uint64_t reached = 0;
    for (std::uint64_t at = 0; first < changes.size(); ++first) {
        const std::uint64_t end = at + weight(changes[first].written.size());
        if (end > cut) {
            if (!changes[first].truncation && cut > at) reached = cut - at;
            break;
        }
        at = end;
    }
    if (first == changes.size()) return;
    FileHandle file;
    try {
        file = real_.open(path, OpenFlags{.write = true});
    } catch (const Failure&) {
        return;  // removed meanwhile by someone else: nothing of it is left to lose
    }
    // Newest first, because before and sizeBefore describe the file as it stood just ahead of that
    // one change. The old bytes go back, then the size: a write that extended the file loses its
    // extra bytes, a truncation regains its tail.
    for (std::size_t i = changes.size(); i-- > first;) {
        const Unflushed& change = changes[i];
        if (!change.before.empty()) real_.writeAt(file, change.offset, change.before);
        real_.truncate(file, change.sizeBefore);
    }
    // The torn write was undone with the others, so the part that reached the disk is laid over
    // the old contents again.
    if (reached > 0) {
        const Unflushed& torn = changes[first];
        real_.writeAt(file, torn.offset, std::string_view(torn.written).substr(0, reached));
    }
    real_.close(file);
}

const TestFileIo::Opened& TestFileIo::opened(FileHandle file) const {
    static const Opened unknown;
    const auto found = open_.find(file.value);
    return found == open_.end() ? unknown : found->second;
}

// A handle opened without reading cannot give the old bytes, so a second one is opened on its
// path, which rename() keeps current. The calls go straight to real_: they take no number, and
// locking mutex_ again would deadlock.
std::string TestFileIo::bytesAt(FileHandle file, const Opened& opened, std::uint64_t offset,
                                std::uint64_t length) {
    std::string bytes(length, '\0');
    if (opened.readable) {
        bytes.resize(real_.readAt(file, offset, bytes));
        return bytes;
    }
    const FileHandle reader = real_.open(opened.path, OpenFlags{});
    bytes.resize(real_.readAt(reader, offset, bytes));
    real_.close(reader);
    return bytes;
}

// Files without a name (temporary ones, and those removed or replaced while open) are left out: no
// one could find them after a crash.
void TestFileIo::noteChange(FileHandle file, Unflushed change) {
    const Opened& of = opened(file);
    if (!tracking_ || of.path.empty()) return;
    unflushed_[of.path].push_back(std::move(change));
}

// Open handles go on working but lose their path, so later writes through them are not charged to
// a new file of the same name.
void TestFileIo::forgetName(const std::filesystem::path& path) {
    unflushed_.erase(path);
    for (auto& [handle, opened] : open_) {
        if (opened.path == path) opened.path.clear();
    }
}

FileHandle TestFileIo::open(const std::filesystem::path& path, OpenFlags flags) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::Open, path));
    const FileHandle file = real_.open(path, flags);
    open_[file.value] = Opened{path, flags.read};
    return file;
}

FileHandle TestFileIo::openTemporary(const std::filesystem::path& directory) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::OpenTemporary, directory));
    const FileHandle file = real_.openTemporary(directory);
    open_[file.value] = Opened{{}, true};
    return file;
}

// An injected failure still closes the real handle, and the caller gets that failure, not one from
// real_.close(). The notes in unflushed_ stay, since closing does not flush.
void TestFileIo::close(FileHandle file) {
    const std::lock_guard guard(mutex_);
    try {
        begin(onPath(Kind::Close, opened(file).path));
    } catch (const Failure&) {
        // The handle is let go whatever the outcome.
        open_.erase(file.value);
        try {
            real_.close(file);
        } catch (const Failure&) {
        }
        throw;
    }
    open_.erase(file.value);
    real_.close(file);
}

std::size_t TestFileIo::readAt(FileHandle file, std::uint64_t offset, std::span<char> into) {
    const std::lock_guard guard(mutex_);
    begin(FileOperation{Kind::ReadAt, opened(file).path, {}, offset, into.size()});
    return real_.readAt(file, offset, into);
}

void TestFileIo::writeAt(FileHandle file, std::uint64_t offset, std::string_view bytes) {
    const std::lock_guard guard(mutex_);
    const Opened& of = opened(file);
    begin(FileOperation{Kind::WriteAt, of.path, {}, offset, bytes.size()});
    if (tracking_ && !of.path.empty()) {
        const std::uint64_t sizeBefore = real_.size(file);
        // The part of the write that lies over existing bytes: 8 bytes at offset 6 in a file of 10
        // overwrite 4 and add 4.
        const std::uint64_t standing =
            offset < sizeBefore ? std::min<std::uint64_t>(bytes.size(), sizeBefore - offset) : 0;
        noteChange(file, Unflushed{offset, std::string(bytes), bytesAt(file, of, offset, standing),
                                   sizeBefore, false});
    }
    real_.writeAt(file, offset, bytes);
}

void TestFileIo::append(FileHandle file, std::string_view bytes) {
    const std::lock_guard guard(mutex_);
    begin(FileOperation{Kind::Append, opened(file).path, {}, 0, bytes.size()});
    const std::uint64_t sizeBefore = real_.size(file);
    // The offset is known only now, after begin() has recorded the operation; mutex_ is still
    // held, so the last entry is this one.
    operations_.back().offset = sizeBefore;
    noteChange(file, Unflushed{sizeBefore, std::string(bytes), {}, sizeBefore, false});
    real_.append(file, bytes);
}

std::uint64_t TestFileIo::size(FileHandle file) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::Size, opened(file).path));
    return real_.size(file);
}

void TestFileIo::truncate(FileHandle file, std::uint64_t size) {
    const std::lock_guard guard(mutex_);
    const Opened& of = opened(file);
    begin(FileOperation{Kind::Truncate, of.path, {}, 0, size});
    if (tracking_ && !of.path.empty()) {
        const std::uint64_t sizeBefore = real_.size(file);
        // Cutting a file of 10 to 4 saves the 6 bytes from offset 4; growing it saves none, and
        // undoing then only sets the old size.
        std::string cut = size < sizeBefore ? bytesAt(file, of, size, sizeBefore - size) : "";
        noteChange(file, Unflushed{size, {}, std::move(cut), sizeBefore, true});
    }
    real_.truncate(file, size);
}

void TestFileIo::flush(FileHandle file) {
    const std::lock_guard guard(mutex_);
    const std::filesystem::path path = opened(file).path;
    begin(onPath(Kind::Flush, path));
    real_.flush(file);
    // Reached only when the real flush succeeded; after a failure the changes can still be lost.
    // Changes made through other handles on the same path are cleared too.
    if (!path.empty()) unflushed_.erase(path);
}

void TestFileIo::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::lock_guard guard(mutex_);
    begin(FileOperation{Kind::Rename, from, to, 0, 0});
    real_.rename(from, to);
    if (from == to) return;
    // The file that stood under the new name is gone; the renamed one goes on under it.
    forgetName(to);
    // Must follow forgetName(to), which would otherwise erase the notes just moved. The rename
    // itself is not noted, so a power loss does not undo it.
    if (const auto found = unflushed_.find(from); found != unflushed_.end()) {
        unflushed_[to] = std::move(found->second);
        unflushed_.erase(found);
    }
    for (auto& [handle, opened] : open_) {
        if (opened.path == from) opened.path = to;
    }
}

void TestFileIo::remove(const std::filesystem::path& path) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::Remove, path));
    real_.remove(path);
    forgetName(path);
}

void TestFileIo::makeDirectory(const std::filesystem::path& path) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::MakeDirectory, path));
    real_.makeDirectory(path);
}

void TestFileIo::removeDirectory(const std::filesystem::path& path) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::RemoveDirectory, path));
    real_.removeDirectory(path);
}

// Clears nothing in unflushed_: only flush() on the file itself makes its bytes outlast a power
// loss.
void TestFileIo::flushDirectory(const std::filesystem::path& directory) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::FlushDirectory, directory));
    real_.flushDirectory(directory);
}

std::vector<std::string> TestFileIo::list(const std::filesystem::path& directory) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::List, directory));
    return real_.list(directory);
}

std::optional<FileStatus> TestFileIo::status(const std::filesystem::path& path, Links links) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::Status, path));
    return real_.status(path, links);
}

bool TestFileIo::writableDirectory(const std::filesystem::path& directory) {
    const std::lock_guard guard(mutex_);
    begin(onPath(Kind::WritableDirectory, directory));
    return real_.writableDirectory(directory);
}

bool TestFileIo::lock(FileHandle file, std::uint64_t offset, std::uint64_t length, LockKind kind,
                      LockWait wait) {
    std::unique_lock guard(mutex_);
    // Recorded before the lock is tried, so a refused or still waiting lock has its number as
    // well.
    begin(FileOperation{Kind::Lock, opened(file).path, {}, offset, length});
    // Another thread may hold the lock waited for, and must get on to its unlock.
    if (wait == LockWait::Wait) guard.unlock();
    return real_.lock(file, offset, length, kind, wait);
}

void TestFileIo::unlock(FileHandle file, std::uint64_t offset, std::uint64_t length) {
    const std::lock_guard guard(mutex_);
    begin(FileOperation{Kind::Unlock, opened(file).path, {}, offset, length});
    real_.unlock(file, offset, length);
}

std::optional<LockKind> TestFileIo::lockedByOther(FileHandle file, std::uint64_t offset,
                                                  std::uint64_t length) {
    const std::lock_guard guard(mutex_);
    begin(FileOperation{Kind::LockedByOther, opened(file).path, {}, offset, length});
    return real_.lockedByOther(file, offset, length);
}

}  // namespace kv
