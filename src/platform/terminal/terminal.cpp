#include "platform/terminal/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_signals.h"

namespace kv {
namespace {

constexpr std::string_view kBeginFrame = "\x1b[?2026h";
constexpr std::string_view kEndFrame = "\x1b[?2026l";

void writeOut(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// A terminfo string without its padding delays ("$<5>"): a signal handler cannot wait them out.
std::string withoutPadding(std::string_view capability) {
    std::string out;
    for (std::size_t i = 0; i < capability.size(); ++i) {
        if (capability[i] == '$' && i + 1 < capability.size() && capability[i + 1] == '<') {
            const std::size_t end = capability.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out.push_back(capability[i]);
    }
    return out;
}

// What the emergency restore writes: the end of a frame, plain attributes, the normal cursor
// and the screen as it was before the program (leaving the alternate screen).
std::string resetBytes() {
    std::string out(kEndFrame);
    for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
        const char* value = tigetstr(name);
        if (value == nullptr || value == reinterpret_cast<char*>(-1)) continue;
        out += withoutPadding(value);
    }
    return out;
}

ColorDepth colorDepth() {
    if (!has_colors() || start_color() != OK) return ColorDepth::None;
    if (COLORS >= 16 && COLOR_PAIRS >= 16) return ColorDepth::Sixteen;
    return ColorDepth::Eight;
}

}  // namespace

Terminal::Terminal(const TerminalOptions& options) : options_(options) {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        throw std::runtime_error("standard input and output must be a terminal");
    }
    // Every glyph goes out as UTF-8, which curses writes only in a UTF-8 locale.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        throw std::runtime_error("kivaro61 needs a UTF-8 locale (such as C.UTF-8)");
    }
    if (::tcgetattr(STDIN_FILENO, &found_) != 0) {
        throw std::runtime_error("cannot read the terminal's settings");
    }
    // Before curses starts, so that curses leaves size changes and fatal signals to us.
    resizeNotices_ = installResizeNotices();
    installEmergencyRestore(found_);
    curses_ = newterm(nullptr, stdout, stdin);
    if (curses_ == nullptr) {
        removeEmergencyRestore();
        removeResizeNotices();
        const char* type = std::getenv("TERM");
        throw std::runtime_error(std::string("cannot use the terminal type \"") +
                                 (type ? type : "") + "\" (TERM)");
    }
    set_term(curses_);
    armEmergencyRestore(resetBytes());

    // Keys are read from standard input by the key decoder, never by curses: raw bytes, no
    // echo, no signals from Ctrl-C or Ctrl-Z, no flow control, CR as typed.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // curses must not hold back a frame because keys are waiting.
    typeahead(-1);
    leaveok(stdscr, FALSE);
    painter_ = std::make_unique<ScreenPainter>(colorDepth(), options_.blink);
}

Terminal::~Terminal() {
    putBack();
}

void Terminal::putBack() {
    if (curses_ == nullptr) return;
    if (!suspended_) endwin();
    delscreen(curses_);
    curses_ = nullptr;
    ::tcsetattr(STDIN_FILENO, TCSADRAIN, &found_);
    removeEmergencyRestore();
    removeResizeNotices();
}

bool Terminal::present(const Screen& screen, bool blinkPhaseOn) {
    const bool softBlinking = painter_->paint(screen, blinkPhaseOn);
    wnoutrefresh(stdscr);
    // curses has sent everything before (it flushes at the end of each update), so the frame
    // markers written beside it arrive in order.
    if (options_.synchronizedOutput) writeOut(kBeginFrame);
    doupdate();
    if (options_.synchronizedOutput) writeOut(kEndFrame);
    return softBlinking;
}

bool Terminal::fits() const {
    return painter_->fits();
}

void Terminal::bell() {
    beep();
}

void Terminal::takeResize() {
    drainResizeNotices();
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resizeterm(size.ws_row, size.ws_col);
    }
    // The terminal may have moved or rewrapped what it showed: the next frame is drawn whole.
    clearok(curscr, TRUE);
}

void Terminal::suspend() {
    if (suspended_) return;
    endwin();
    std::fflush(stdout);
    enableEmergencyRestore(false);
    suspended_ = true;
}

void Terminal::resume() {
    if (!suspended_) return;
    suspended_ = false;
    enableEmergencyRestore(true);
    reset_prog_mode();
    // The other program drew on the screen and the size may have changed meanwhile.
    takeResize();
}

}  // namespace kv
