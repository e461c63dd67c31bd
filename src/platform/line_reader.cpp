/*
 * Hands out lines as views into one buffer and reads another block only when no complete line is
 * left in it. That refill shifts the buffer, which is why the last view dies with the next call.
 */
#include "platform/line_reader.h"

#include <span>

namespace kv {

std::optional<std::string_view> LineReader::next() {
    for (;;) {
        const std::size_t end = buffer_.find('\n', start_);
        if (end != std::string::npos || (ended_ && start_ < buffer_.size())) {
            const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
            std::string_view line(buffer_.data() + start_, stop - start_);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            start_ = end == std::string::npos ? buffer_.size() : end + 1;
            return line;
        }
        if (ended_) return std::nullopt;
        // The unfinished line moves to the front, and the next block goes after it.
        buffer_.erase(0, start_);
        start_ = 0;
        const std::size_t kept = buffer_.size();
        buffer_.resize(kept + kBlock);
        std::size_t got = 0;
        try {
            got = file_.readAt(read_, std::span(buffer_).subspan(kept));
        } catch (...) {
            // Otherwise the zero bytes added for the read would pass as file text.
            buffer_.resize(kept);
            throw;
        }
        buffer_.resize(kept + got);
        read_ += got;
        // A file of exactly 65536 bytes takes a second read, which gets 0.
        ended_ = got < kBlock;
    }
}

}  // namespace kv
