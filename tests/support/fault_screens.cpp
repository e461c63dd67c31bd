#include "support/fault_screens.h"

#include <string>

namespace kv::test {

ExpectedScreen errorScreen(int code, int step, std::string_view cause) {
    const std::string line = "ERROR " + std::to_string(code) + " HAS OCCURRED IN LINE " +
                             std::to_string(step) + " . HIT ANY KEY TO TRY AGAIN.";
    const std::string indent(9, ' ');
    return {.text = std::string(10, '\n') + indent + line + "\n\n" + indent + std::string(cause),
            .role = 'P',
            .cursor = {10, 10 + static_cast<int>(line.size())}};
}

ExpectedScreen deviceFaultScreen(char role) {
    return {.text = R"(







                                DEVICE FAULT

            BE SURE PRINTER IS READY AND PRESS ANY KEY TO TRY AGAIN.
                           (Press ESC for Main Menu)
)",
            .role = role,
            .cursor = {11, 53}};
}

ExpectedScreen outOfPaperScreen() {
    return {.text = R"(







                            PRINTER OUT OF PAPER

            BE SURE PRINTER IS READY AND PRESS ANY KEY TO TRY AGAIN.
                           (Press ESC for Main Menu)
)",
            .role = 'P',
            .cursor = {11, 53}};
}

const ExpectedScreen& missingConfigurationScreen() {
    static const ExpectedScreen screen{.text = R"(









         MISSING CONFIGURATION FILE. CANNOT RUN. CHECK FOR VALID INSPECTR.LST,
         KIVARO61.CFG AND PRINTER RESOURCE (.PRS) FILES.

         PRESS ANY KEY TO EXIT THIS PROGRAM....










                                                 press any key...
)",
                                       .role = 'P',
                                       .cursor = {24, 66}};
    return screen;
}

}  // namespace kv::test
