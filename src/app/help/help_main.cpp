// HELP: the help program on the real terminal.

#include "app/help/help_program.h"
#include "app/terminal_program.h"

int main(int argc, char** argv) {
    return kv::runOnTerminal("HELP", argc, argv, kv::helpProgram);
}
