// config: the settings program on the real terminal.

#include "app/config/settings_program.h"
#include "app/terminal_program.h"

int main(int argc, char** argv) {
    return kv::runOnTerminal("config", argc, argv, kv::settingsProgram);
}
