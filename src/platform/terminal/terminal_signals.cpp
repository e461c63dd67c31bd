/*
 * Puts the terminal back when the program dies or exits, and turns size changes into bytes on a
 * pipe. installEmergencyRestore() sets the handlers and armEmergencyRestore() then supplies the
 * reset bytes; from there restoreTerminal() acts, on a fatal signal or at exit. Both sides share
 * file-level state, with gArmed as the gate, held at zero while the prepared data changes. The
 * resize functions use a separate pipe of their own.
 */
#include "platform/terminal/terminal_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace kv {
namespace {

constexpr std::array<int, 9> kFatalSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL,
                                              SIGTERM, SIGHUP,  SIGINT, SIGQUIT};

// Everything the handlers read is prepared before they are installed.
struct EmergencyState {
    termios saved{};
    int input = STDIN_FILENO;
    int output = STDOUT_FILENO;
    std::array<char, 512> reset{};
    std::size_t resetLength = 0;
    std::array<struct sigaction, kFatalSignals.size()> previous{};
    std::array<bool, kFatalSignals.size()> installed{};
    bool atExitRegistered = false;
};
EmergencyState gEmergency;
// A type that a handler can read and write whole, even when it interrupts other code using it.
volatile sig_atomic_t gArmed = 0;

int gResizeRead = -1;
int gResizeWrite = -1;
struct sigaction gPreviousResize {};

void restoreTerminal() {
    if (gArmed == 0) return;
    // Cleared before the work, so that each arming restores at most once: a second fatal signal
    // during the write, or exit() later, finds nothing to do.
    gArmed = 0;
    std::size_t done = 0;
    while (done < gEmergency.resetLength) {
        const ssize_t n = ::write(gEmergency.output, gEmergency.reset.data() + done,
                                  gEmergency.resetLength - done);
        if (n < 0 && errno == EINTR) continue;
        // The remaining bytes are given up, but the saved modes are still set below.
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::tcsetattr(gEmergency.input, TCSANOW, &gEmergency.saved);
}

void onFatalSignal(int signal) {
    const int savedErrno = errno;
    restoreTerminal();
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        // Must come before raise(), or the signal would enter this handler again.
        if (kFatalSignals[i] == signal) ::sigaction(signal, &gEmergency.previous[i], nullptr);
    }
    // Delivered as soon as this handler returns, to the handler or default action from before.
    ::raise(signal);
    errno = savedErrno;
}

void onResize(int) {
    const int savedErrno = errno;
    const char notice = 1;
    // A full pipe already holds a notice: the byte may be lost.
    [[maybe_unused]] const ssize_t n = ::write(gResizeWrite, &notice, 1);
    errno = savedErrno;
}

}  // namespace

void installEmergencyRestore(const termios& saved, int input, int output) {
    gArmed = 0;
    gEmergency.saved = saved;
    gEmergency.input = input;
    gEmergency.output = output;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        ::sigaction(kFatalSignals[i], nullptr, &gEmergency.previous[i]);
        // A signal ignored on purpose (nohup) stays ignored.
        gEmergency.installed[i] = gEmergency.previous[i].sa_handler != SIG_IGN;
        if (gEmergency.installed[i]) ::sigaction(kFatalSignals[i], &action, nullptr);
    }
    // An atexit() entry cannot be taken back, so it is made once; after removeEmergencyRestore()
    // it finds gArmed zero and does nothing.
    if (!gEmergency.atExitRegistered) {
        gEmergency.atExitRegistered = true;
        std::atexit(restoreTerminal);
    }
}

void removeEmergencyRestore() {
    gArmed = 0;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i) {
        if (gEmergency.installed[i])
            ::sigaction(kFatalSignals[i], &gEmergency.previous[i], nullptr);
        gEmergency.installed[i] = false;
    }
}

void armEmergencyRestore(std::string_view resetBytes) {
    gArmed = 0;
    gEmergency.resetLength = std::min(resetBytes.size(), gEmergency.reset.size());
    // Copied, so that a handler does not depend on the caller's string still being alive.
    std::memcpy(gEmergency.reset.data(), resetBytes.data(), gEmergency.resetLength);
    gArmed = 1;
}

void enableEmergencyRestore(bool enabled) {
    // Only the gate moves; the reset bytes and saved modes stay ready for enabling again.
    gArmed = enabled ? 1 : 0;
}

int installResizeNotices() {
    int ends[2];
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the drain loop ends
    // when the pipe is empty instead of waiting.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
    gResizeRead = ends[0];
    gResizeWrite = ends[1];
    struct sigaction action {};
    action.sa_handler = onResize;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, &gPreviousResize);
    return gResizeRead;
}

void drainResizeNotices() {
    char buffer[64];
    while (::read(gResizeRead, buffer, sizeof buffer) > 0) {
    }
}

void removeResizeNotices() {
    // Does nothing without a pipe. Otherwise the old handler returns first, so that onResize()
    // cannot write to a closed descriptor.
    if (gResizeRead < 0) return;
    ::sigaction(SIGWINCH, &gPreviousResize, nullptr);
    ::close(gResizeRead);
    ::close(gResizeWrite);
    gResizeRead = gResizeWrite = -1;
}

}  // namespace kv
