// kivaro61: the program on the real terminal.

#include "app/terminal_program.h"
#include "menus/main_loop.h"

int main(int argc, char** argv) {
    return kv::runOnTerminal("kivaro61", argc, argv, kv::runProgram);
}
