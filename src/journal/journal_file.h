#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "journal/journal_line.h"
#include "journal/named_locks.h"
#include "platform/file_io.h"

// KIVARO61.JNL of a data directory: lines appended whole, one write each, under the journal's
// lock, and read under it. The file is opened for each append and each read, after the lock is
// taken, and closed before it is released: a network file system shows an open the file as the
// last close left it, whoever wrote it.
namespace kv {

inline constexpr std::string_view kJournalFile = "KIVARO61.JNL";

class JournalFile {
  public:
    // path: the host path of KIVARO61.JNL.
    JournalFile(FileIo& io, NamedLocks& locks, std::filesystem::path path);

    // Appends the line of record(offset), offset being where the line starts, and returns once
    // it is on the disk. A journal that does not end with a line end (a line a crash cut short)
    // gets one first, so that the new line stands whole. wrote, when given, is set to the
    // offset once the line is written: a failure thrown after that was the flush's, and wants
    // flush() rather than the line again.
    std::uint64_t append(const std::function<JournalJson(std::uint64_t offset)>& record,
                         std::optional<std::uint64_t>* wrote = nullptr);
    // Returns once what was written to the journal is on the disk.
    void flush();

    struct Read {
        std::uint64_t end = 0;   // where the lines read stop: the journal's size
        bool restarted = false;  // the journal was shorter than offset (put back from a backup)
    };
    // Hands the lines from offset (a line start) to the end to visit, a block at a time, and
    // says where they stopped. A journal shorter than offset is read from its start, and a
    // missing one has no lines.
    Read read(std::uint64_t offset, const std::function<void(JournalLines&& lines)>& visit);
    // The same lines as they stand: the bytes of whole lines, a block at a time, with where
    // each block starts (the bytes last only for the call).
    Read readBlocks(std::uint64_t offset,
                    const std::function<void(std::string_view bytes, std::uint64_t start)>& visit);

  private:
    FileIo& io_;
    NamedLocks& locks_;
    std::filesystem::path path_;
};

}  // namespace kv
