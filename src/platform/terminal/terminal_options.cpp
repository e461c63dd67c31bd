/*
 * Starts from the default options and switches to soft blinking only when the environment says
 * "soft", in any letter case.
 */
#include "platform/terminal/terminal_options.h"

#include <strings.h>

#include <cstdlib>

namespace kv {

TerminalOptions terminalOptionsFromEnvironment() {
    TerminalOptions options;
    const char* blink = std::getenv("KIVARO61_BLINK");
    if (blink != nullptr && ::strcasecmp(blink, "soft") == 0) options.blink = BlinkStyle::Soft;
    return options;
}

}  // namespace kv
