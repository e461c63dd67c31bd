#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

// A temporary file of the data directory written line after line during a scan. Lines are
// composed straight into a buffer and appended a block at a time to the file, held open from its
// creation on, so that a scan of the whole permit file neither opens the file per block nor
// keeps its lines in memory.
namespace kv {

class WorkFile {
  public:
    // The longest line appendLine takes.
    static constexpr std::size_t kLongestLine = 64;

    WorkFile(FileSystem& files, std::string dosName) : files_(files), name_(std::move(dosName)) {}

    // Starts the file afresh, empty, and opens it.
    void create();
    // Adds the line write(at) composes at at, at most kLongestLine bytes; write returns its end.
    template <class Write>
    void appendLine(Write write) {
        char* const at = buffer_.data() + used_;
        used_ = static_cast<std::size_t>(write(at) - buffer_.data());
        if (used_ >= kBlock) flush();
    }
    // Writes what the buffer holds.
    void flush();
    const std::string& name() const { return name_; }

  private:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    FileSystem& files_;
    std::string name_;
    OpenFile file_;
    std::array<char, kBlock + kLongestLine> buffer_;
    std::size_t used_ = 0;
};

}  // namespace kv
