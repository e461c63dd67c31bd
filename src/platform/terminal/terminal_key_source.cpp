#include "platform/terminal/terminal_key_source.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

namespace kv {
namespace {

constexpr char kCtrlC = '\x03';

// A PC text screen blinks at about two phases a second.
constexpr std::chrono::milliseconds kBlinkPhase{500};

int earliest(int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

}  // namespace

Key TerminalKeySource::waitKey() {
    for (;;) {
        if (!terminal_.fits()) keys_.clear();  // typed blind at a screen the user cannot see
        if (!keys_.empty()) {
            const Key key = keys_.front();
            keys_.pop_front();
            return key;
        }
        const bool softBlinking = terminal_.present(screen_, blinkPhaseOn_);
        waitForInput(earliest(decoder_.waitLeftMs(), blinkWaitMs(softBlinking)));
    }
}

bool TerminalKeySource::keyWaiting() {
    if (keys_.empty()) waitForInput(0);
    if (!terminal_.fits()) keys_.clear();  // as waitKey would
    return !keys_.empty();
}

// -1 when nothing blinks; otherwise the time to the next phase, which comes due here.
int TerminalKeySource::blinkWaitMs(bool softBlinking) {
    if (!softBlinking) {
        blinkPhaseOn_ = true;
        nextBlinkPhase_.reset();
        return -1;
    }
    const Clock::time_point now = Clock::now();
    if (!nextBlinkPhase_) nextBlinkPhase_ = now + kBlinkPhase;
    if (now >= *nextBlinkPhase_) {
        blinkPhaseOn_ = !blinkPhaseOn_;
        nextBlinkPhase_ = now + kBlinkPhase;
        return 0;  // shown at once by the next frame
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*nextBlinkPhase_ - now);
    return static_cast<int>(left.count()) + 1;
}

void TerminalKeySource::waitForInput(int timeoutMs) {
    std::array<pollfd, 2> watched = {pollfd{terminal_.input(), POLLIN, 0},
                                     pollfd{terminal_.resizeNotices(), POLLIN, 0}};
    const int ready = ::poll(watched.data(), watched.size(), timeoutMs);
    if (ready < 0) return;  // a signal came: the caller looks again
    if (watched[1].revents != 0) terminal_.takeResize();
    if (watched[0].revents != 0) {
        readInput();
    } else if (ready == 0) {
        take(decoder_.feed({}, millisecondsSinceLastFeed()));
    }
}

void TerminalKeySource::readInput() {
    std::array<char, 4096> buffer{};
    const ssize_t n = ::read(terminal_.input(), buffer.data(), buffer.size());
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n <= 0) throw TerminalGone{};
    const std::string_view bytes(buffer.data(), static_cast<std::size_t>(n));
    // Ctrl-C is no key of the program (the decoder drops it), but it is the user's first try
    // at leaving a screen that shows only the too-small message.
    if (!terminal_.fits() && bytes.find(kCtrlC) != std::string_view::npos) throw TerminalLeft{};
    take(decoder_.feed(bytes, millisecondsSinceLastFeed()));
}

void TerminalKeySource::take(const std::vector<Key>& keys) {
    if (!terminal_.fits()) {
        for (const Key& key : keys) {
            if (key.upper() == 'Q') throw TerminalLeft{};
        }
        return;  // typed blind at a screen the user cannot see
    }
    keys_.insert(keys_.end(), keys.begin(), keys.end());
}

int TerminalKeySource::millisecondsSinceLastFeed() {
    const Clock::time_point now = Clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - lastFeed_);
    lastFeed_ = now;
    return static_cast<int>(std::min<std::chrono::milliseconds::rep>(elapsed.count(), 1'000'000));
}

}  // namespace kv
