#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/processes.h"
#include "platform/screen.h"
#include "platform/speaker.h"
#include "platform/user_identity.h"

// The machine the screens run on, handed to the program as one bundle. The real program and
// the test machine fill it with different implementations.
namespace kv {

struct Machine {
    Screen& screen;
    Keyboard& keyboard;
    Printer& printer;
    FileSystem& files;
    Clock& clock;
    Speaker& speaker;
    Processes& processes;
    const UserIdentity& user;  // who works at it
};

}  // namespace kv
