#include "platform/terminal/terminal_speaker.h"

namespace kv {

void TerminalSpeaker::tone(int hz, int ticks) {
    // A tone of no pitch or no length is silence on the PC too.
    if (hz > 0 && ticks > 0) terminal_.bell();
}

}  // namespace kv
