#pragma once

#include <termios.h>

#include <string_view>

// The signals the terminal backend cares about. Their handlers only do what is safe in a signal
// handler: write(2), tcsetattr(3) and reading prepared data.
namespace kv {

// From now on a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTERM, SIGHUP,
// SIGINT, SIGQUIT) first puts the terminal back, once the restore is armed: it writes the reset
// bytes to the terminal's output and gives its input the saved modes. Then the signal takes its
// course as before (the program dies of it). A signal that was being ignored stays ignored. The
// restore also runs at exit(). Installed before curses starts, so that curses keeps its own
// handlers out of the way.
void installEmergencyRestore(const termios& saved, int input, int output);
// Arms the restore with the bytes that undo the terminal's modes.
// Pre: resetBytes is short (a few terminfo strings).
void armEmergencyRestore(std::string_view resetBytes);
// Puts back the handlers as they were.
void removeEmergencyRestore();
// Whether a fatal signal restores the terminal: not while another program has it.
void enableEmergencyRestore(bool enabled);

// Size changes (SIGWINCH) arrive as bytes on a pipe, so that a poll() on the keyboard can wait
// for them too. Returns the pipe's read end, to be drained with drainResizeNotices().
int installResizeNotices();
void drainResizeNotices();
void removeResizeNotices();

}  // namespace kv
