#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "journal/journal.h"
#include "journal/named_locks.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/files.h"
#include "runtime/run_state.h"

namespace kv::web {

// The data directory as the requests of kivaro61-web reach it. One serves every thread of the
// server: the file seam, the named locks (each thread with an open of KIVARO61.LCK of its own, so
// the threads exclude each other as terminals do) and the journal are made for that, while each
// thread has a FileSystem of its own.
class WebData {
  public:
    // settings: as readStartSettings gives them; startDirectory: where the program started, the
    // directory of KIVARO61.cfg. Failure when the data directory cannot be found.
    WebData(FileIo& io, std::filesystem::path startDirectory, DriveMap drives, RunState settings,
            Clock& clock);
    ~WebData();
    WebData(const WebData&) = delete;
    WebData& operator=(const WebData&) = delete;

    // The calling thread's FileSystem, kept for its next requests: a FileSystem's caches (the
    // listings of the directories) are not shared between threads.
    FileSystem& files();
    const RunState& settings() const { return settings_; }
    // The jurisdiction title, as UTF-8.
    const std::string& jurisdiction() const { return jurisdiction_; }
    NamedLocks& locks() { return *locks_; }
    Journal& journal() { return *journal_; }
    Clock& clock() { return clock_; }

  private:
    FileIo& io_;
    std::filesystem::path startDirectory_;
    DriveMap drives_;
    RunState settings_;
    Clock& clock_;
    std::string jurisdiction_;
    std::mutex filesMutex_;  // over threadFiles_
    std::map<std::thread::id, std::unique_ptr<FileSystem>> threadFiles_;
    // The journal holds on to the locks: it goes first.
    std::unique_ptr<NamedLocks> locks_;
    std::unique_ptr<Journal> journal_;
};

// A shared file read whole under its named lock taken shared, so that no change of another
// terminal is seen half done; nothing when the file (or its folder) is not there. The lock is
// given up before this returns.
std::optional<std::string> readUnderLock(NamedLocks& locks, NamedLock lock, const FileSystem& files,
                                         std::string_view dosName);

// Whether two looks at a file saw the same file with the same bytes, as far as its size, its
// modification time and its number tell: both saw none, or both saw it unchanged.
bool sameVersion(const std::optional<FileStatus>& a, const std::optional<FileStatus>& b);

}  // namespace kv::web
