#include "journal/journal_file.h"

#include <algorithm>
#include <string>

#include "journal/lock_set.h"

namespace kv {
namespace {

// Closes the file when it goes out of scope; a close that fails after a flush loses nothing.
struct OpenJournal {
    FileIo& io;
    FileHandle file;
    ~OpenJournal() {
        try {
            io.close(file);
        } catch (...) {
        }
    }
};

constexpr std::size_t kReadBlock = 1 << 20;

}  // namespace

JournalFile::JournalFile(FileIo& io, NamedLocks& locks, std::filesystem::path path)
    : io_(io), locks_(locks), path_(std::move(path)) {}

std::uint64_t JournalFile::append(const std::function<JournalJson(std::uint64_t offset)>& record,
                                  std::optional<std::uint64_t>* wrote) {
    LockSet held(locks_, {journalLock()});
    OpenJournal journal{
        io_, io_.open(path_, {.read = true, .write = true, .create = true, .append = true})};
    std::uint64_t offset = io_.size(journal.file);
    std::string bytes;
    if (offset > 0) {
        char last = '\0';
        io_.readAt(journal.file, offset - 1, {&last, 1});
        if (last != '\n') bytes = "\r\n";
    }
    offset += bytes.size();
    bytes += journalLine(record(offset));
    io_.append(journal.file, bytes);
    if (wrote) *wrote = offset;
    io_.flush(journal.file);
    return offset;
}

void JournalFile::flush() {
    LockSet held(locks_, {journalLock()});
    OpenJournal journal{io_, io_.open(path_, {.read = true, .write = true})};
    io_.flush(journal.file);
}

JournalFile::Read JournalFile::read(std::uint64_t offset,
                                    const std::function<void(JournalLines&& lines)>& visit) {
    return readBlocks(offset, [&visit](std::string_view bytes, std::uint64_t start) {
        visit(parseJournalLines(bytes, start));
    });
}

JournalFile::Read JournalFile::readBlocks(
    std::uint64_t offset,
    const std::function<void(std::string_view bytes, std::uint64_t start)>& visit) {
    LockSet held(locks_, {journalLock()}, LockKind::Shared);
    if (!io_.status(path_, Links::Follow)) return {0, offset > 0};
    OpenJournal journal{io_, io_.open(path_, {})};
    const std::uint64_t size = io_.size(journal.file);
    Read read{size, size < offset};
    std::uint64_t pos = read.restarted ? 0 : offset;
    std::size_t block = kReadBlock;
    std::string buffer;  // one for every block, so that no block is cleared before it is read
    while (pos < size) {
        buffer.resize(static_cast<std::size_t>(std::min<std::uint64_t>(block, size - pos)));
        std::string_view bytes(buffer.data(), io_.readAt(journal.file, pos, buffer));
        if (bytes.empty()) break;  // shorter than it was a moment ago: nothing more to read
        const std::size_t lastEnd = bytes.rfind('\n');
        if (pos + bytes.size() < size) {
            // A line longer than the block: read it whole, with a larger block.
            if (lastEnd == std::string_view::npos) {
                block *= 2;
                continue;
            }
            bytes = bytes.substr(0, lastEnd + 1);
        }
        visit(bytes, pos);
        pos += bytes.size();
        block = kReadBlock;
    }
    return read;
}

}  // namespace kv
