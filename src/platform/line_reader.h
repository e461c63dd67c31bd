#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace kv {

// The lines of an open file, one after another through a buffer of one block, so that a file of
// any length is read in the same small memory. Lines end as FileSystem::readLines has them: CR
// LF or LF, and a last line without a line end counts.
class LineReader {
  public:
    explicit LineReader(const OpenFile& file) : file_(file) {}

    // The next line without its line end, or nothing after the last. The text stays valid until
    // the next call. A failed read throws its Failure and leaves the reader where it was, so
    // that calling again goes on from there.
    std::optional<std::string_view> next();

  private:
    static constexpr std::size_t kBlock = std::size_t{64} * 1024;

    const OpenFile& file_;
    std::string buffer_;      // the bytes read and not yet handed out, from start_ on
    std::size_t start_ = 0;   // where the next line begins in buffer_
    std::uint64_t read_ = 0;  // how far into the file buffer_ reaches
    bool ended_ = false;      // the file has no more bytes
};

}  // namespace kv
