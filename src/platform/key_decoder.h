#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

// Turns the bytes a terminal sends into keystrokes. Pure: the caller hands in the bytes as they
// arrive and says how much time has passed; nothing here reads, sleeps or looks at a clock.
//
// Understood: the xterm, VT220, rxvt and Linux-console forms of F1-F12, the arrows and the
// editing keys (CSI and SS3 forms, modifier parameters ignored), Enter (CR or LF), Backspace
// (DEL or BS), Tab, Esc, and UTF-8 text mapped to code page 437. Characters code page 437 has
// no byte for, other control bytes, malformed UTF-8 and unknown escape sequences are dropped.
// A sequence may arrive split over any number of feeds.
namespace kv {

class KeyDecoder {
  public:
    // How long a lone Esc (or any unfinished sequence) waits for the rest before it counts as
    // typed by itself. Terminals send a whole sequence at once, a person cannot type that fast.
    static constexpr int kEscapeWaitMs = 50;

    // Bytes that arrived, elapsedMs after the previous call. An empty feed only lets time pass.
    // Returns the keystrokes completed.
    std::vector<Key> feed(std::string_view bytes, int elapsedMs = 0);
    // Ends the wait at once: whatever is unfinished is taken as typed.
    std::vector<Key> flush();

    bool pending() const { return !held_.empty() || skippingSequence_; }
    // Milliseconds until an unfinished sequence resolves by itself; -1 when nothing is held.
    int waitLeftMs() const;

  private:
    void decode(bool endOfInput, std::vector<Key>& out);

    std::string held_;               // the start of an unfinished sequence or character
    bool skippingSequence_ = false;  // inside an overlong control sequence, up to its final byte
    int heldForMs_ = 0;
};

}  // namespace kv
