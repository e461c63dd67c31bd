#pragma once

#include <string>
#include <string_view>

#include "platform/files.h"

// A temporary file of the data directory written line after line during a scan. Lines are
// gathered in a small buffer and appended a block at a time to the file, held open from its
// creation on, so that a scan of the whole permit file neither opens the file per block nor
// keeps its lines in memory.
namespace kv {

class WorkFile {
  public:
    WorkFile(FileSystem& files, std::string dosName) : files_(files), name_(std::move(dosName)) {}

    // Starts the file afresh, empty, and opens it.
    void create();
    void append(std::string_view line);
    // Writes what the buffer holds.
    void flush();
    const std::string& name() const { return name_; }

  private:
    static constexpr std::size_t kBlock = 64 * 1024;

    FileSystem& files_;
    std::string name_;
    OpenFile file_;
    std::string buffer_;
};

}  // namespace kv
