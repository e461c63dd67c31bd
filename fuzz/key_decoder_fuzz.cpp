// The key decoder on arbitrary terminal input, cut into arbitrary reads, with time passing and
// waits ending in between: never a crash, never a control byte typed as a character, never more
// keys than bytes, and the same keys however the bytes are cut when no time passes.
//
// The input is a program of steps. Each step starts with an opcode byte:
//   op % 4 == 0  the wait ends at once (flush)
//   op % 4 == 1  the next byte is a number of milliseconds that pass
//   otherwise    the next (op / 4) % 16 + 1 bytes arrive as one read
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/keys.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

void checkState(const kv::KeyDecoder& decoder) {
    const int left = decoder.waitLeftMs();
    check(left >= -1 && left <= kv::KeyDecoder::kEscapeWaitMs);
    check(decoder.pending() == (left != -1));
}

void append(std::vector<kv::Key>& to, const std::vector<kv::Key>& keys) {
    for (const kv::Key& key : keys) {
        check(!key.isChar() || (key.ch >= 0x20 && key.ch != 0x7F));
        to.push_back(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    kv::KeyDecoder timed;
    kv::KeyDecoder cut;
    std::vector<kv::Key> timedKeys;
    std::vector<kv::Key> cutKeys;
    std::string stream;
    bool timePassed = false;

    std::size_t at = 0;
    while (at < input.size()) {
        const auto op = static_cast<std::uint8_t>(input[at++]);
        if (op % 4 == 0) {
            append(timedKeys, timed.flush());
            check(!timed.pending());
            timePassed = true;
        } else if (op % 4 == 1) {
            const int ms = at < input.size() ? static_cast<std::uint8_t>(input[at++]) : 0;
            append(timedKeys, timed.feed({}, ms));
            timePassed = timePassed || ms > 0;
        } else {
            const std::string_view read = input.substr(at, (op / 4u) % 16u + 1u);
            at += read.size();
            stream += read;
            append(timedKeys, timed.feed(read));
            append(cutKeys, cut.feed(read));
        }
        checkState(timed);
        checkState(cut);
    }
    append(timedKeys, timed.flush());
    append(cutKeys, cut.flush());
    check(timedKeys.size() <= stream.size());

    kv::KeyDecoder whole;
    std::vector<kv::Key> wholeKeys;
    append(wholeKeys, whole.feed(stream));
    append(wholeKeys, whole.flush());
    check(cutKeys == wholeKeys);
    if (!timePassed) check(timedKeys == wholeKeys);
    return 0;
}
