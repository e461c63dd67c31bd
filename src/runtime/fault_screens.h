#pragma once

#include <string_view>

#include "common/recovery.h"
#include "platform/files.h"
#include "runtime/context.h"

// The screens of the recovery routines.
namespace kv {

inline constexpr std::string_view kDeviceFault = "DEVICE FAULT";
inline constexpr std::string_view kOutOfPaper = "PRINTER OUT OF PAPER";

// Device-fault or out-of-paper screen in the colours in effect: Esc gives the main loop, any
// other key repeats the failing step.
Outcome printerFaultScreen(Context& ctx, std::string_view headline);

// "ERROR 53 HAS OCCURRED IN LINE 1234 . HIT ANY KEY TO TRY AGAIN." in 4 on 7, and two rows
// below what the code stands for ("FILE NOT FOUND"); any key gives the main loop.
Outcome genericErrorScreen(Context& ctx, const Failure& failure, Step step);

// The program cannot run without its configuration files: the screen, a key, the end.
[[noreturn]] void missingConfigurationScreen(Context& ctx);

// The data directory is not there, or this program may not write there: the screen naming it
// (data drive + data path; before the first start-up has read them, the directory the program
// was started in), a key, the end of a program that could not run.
[[noreturn]] void dataDirectoryScreen(Context& ctx, DirectoryAccess access);

}  // namespace kv
