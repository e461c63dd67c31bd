#pragma once

#include <string>

// Who runs this program, and at which terminal, as the journal names them.
namespace kv {

struct UserIdentity {
    std::string login;     // the login name
    std::string terminal;  // the tty name; empty when the input is no terminal
};

// The user and the terminal of this process: loginName() and terminalName().
UserIdentity currentUser();

// The login name of the user the program runs as; the user number when the system has no name
// for it.
std::string loginName();

// The name of the terminal at the standard input without "/dev/" ("pts/3", "tty1"); empty when
// the input is no terminal.
std::string terminalName();

}  // namespace kv
