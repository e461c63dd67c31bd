#include "platform/terminal/terminal.h"

#include <curses.h>
// curses defines border() as a macro; Screen::border is meant here.
#undef border
#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

// The xterm window operation "resize to rows x columns" (CSI 8 ; rows ; columns t), which most
// terminal emulators honour.
std::string sizeRequest(int rows, int columns) {
    return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}
// How long a terminal asked to change its size is given to do so.
constexpr int kResizeWaitMs = 300;
constexpr int kResizePollMs = 20;

void writeOut(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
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
        // NOLINTNEXTLINE(performance-no-int-to-ptr): (char*)-1 is tigetstr's "not a string"
        if (value == nullptr || value == reinterpret_cast<char*>(-1)) continue;
        out += withoutPadding(value);
    }
    return out;
}

std::optional<winsize> sizeOf(int fd) {
    winsize size{};
    if (::ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
        return std::nullopt;
    }
    return size;
}

bool fitsTheScreen(const winsize& size) {
    return size.ws_row >= kScreenRows && size.ws_col >= kScreenColumns;
}

// Everything written to fd since it was emptied; empties it again.
std::string takeAll(int fd) {
    const off_t length = ::lseek(fd, 0, SEEK_CUR);
    std::string bytes(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n =
            ::pread(fd, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) bytes.clear();
    return bytes;
}

ColorDepth colorDepth() {
    if (!has_colors() || start_color() != OK) return ColorDepth::None;
    if (COLORS >= 16 && COLOR_PAIRS >= 16) return ColorDepth::Sixteen;
    return ColorDepth::Eight;
}

}  // namespace

Terminal::Terminal(const TerminalOptions& options, const TerminalDevice& device)
    : options_(options), device_(device) {
    if (::isatty(device_.input) == 0 || ::isatty(device_.output) == 0) {
        throw std::runtime_error("standard input and output must be a terminal");
    }
    // Every glyph goes out as UTF-8, which curses writes only in a UTF-8 locale.
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
        throw std::runtime_error("kivaro61 needs a UTF-8 locale (such as C.UTF-8)");
    }
    if (::tcgetattr(device_.input, &found_) != 0) {
        throw std::runtime_error("cannot read the terminal's settings");
    }
    // curses writes through a descriptor of its own, so that its frames can be caught whole.
    frameFile_ = ::memfd_create("kivaro61-frame", MFD_CLOEXEC);
    const int cursesFd = ::fcntl(device_.output, F_DUPFD_CLOEXEC, 0);
    cursesOutput_ = cursesFd >= 0 ? ::fdopen(cursesFd, "w") : nullptr;
    if (frameFile_ < 0 || cursesOutput_ == nullptr) {
        if (cursesFd >= 0 && cursesOutput_ == nullptr) ::close(cursesFd);
        if (frameFile_ >= 0) ::close(frameFile_);
        throw std::runtime_error(std::string("cannot set up the terminal: ") +
                                 std::strerror(errno));
    }
    // Before curses starts, so that curses leaves size changes and fatal signals to us.
    resizeNotices_ = installResizeNotices();
    installEmergencyRestore(found_, device_.input, device_.output);
    cursesInput_ = ::fdopen(::fcntl(device_.input, F_DUPFD_CLOEXEC, 0), "r");
    if (cursesInput_ != nullptr) {
        curses_ = newterm(device_.type.empty() ? nullptr : device_.type.c_str(), cursesOutput_,
                          cursesInput_);
    }
    if (curses_ == nullptr) {
        removeEmergencyRestore();
        removeResizeNotices();
        if (cursesInput_ != nullptr) std::fclose(cursesInput_);
        std::fclose(cursesOutput_);
        ::close(frameFile_);
        throw std::runtime_error("cannot use the terminal type \"" + device_.type + "\" (TERM)");
    }
    set_term(curses_);
    armEmergencyRestore(resetBytes());

    // Keys are read from the input by the key decoder, never by curses: raw bytes, no echo, no
    // signals from Ctrl-C or Ctrl-Z, no flow control, CR as typed.
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    // curses must not hold back a frame because keys are waiting.
    typeahead(-1);
    leaveok(stdscr, FALSE);
    painter_ = std::make_unique<ScreenPainter>(colorDepth(), options_.blink);
    askForFullSize();
    takeSize();
}

Terminal::~Terminal() {
    putBack();
}

void Terminal::putBack() {
    if (curses_ == nullptr) return;
    if (!suspended_) endwin();
    delscreen(curses_);
    curses_ = nullptr;
    std::fclose(cursesOutput_);
    std::fclose(cursesInput_);
    ::close(frameFile_);
    if (sizeFound_) writeOut(device_.output, sizeRequest(sizeFound_->first, sizeFound_->second));
    ::tcsetattr(device_.input, TCSADRAIN, &found_);
    removeEmergencyRestore();
    removeResizeNotices();
}

// A terminal smaller than the screen is asked to grow, and given a moment to do it.
void Terminal::askForFullSize() {
    const auto size = sizeOf(device_.output);
    if (!size || fitsTheScreen(*size)) return;
    sizeFound_ = {size->ws_row, size->ws_col};
    writeOut(device_.output, sizeRequest(std::max<int>(size->ws_row, kScreenRows),
                                         std::max<int>(size->ws_col, kScreenColumns)));
    for (int waited = 0; waited < kResizeWaitMs; waited += kResizePollMs) {
        ::poll(nullptr, 0, kResizePollMs);
        const auto now = sizeOf(device_.output);
        if (now && fitsTheScreen(*now)) return;
    }
}

// curses is told the size the terminal has now; the next frame is drawn whole.
void Terminal::takeSize() {
    if (const auto size = sizeOf(device_.output)) resizeterm(size->ws_row, size->ws_col);
    clearok(curscr, TRUE);
    shown_.reset();
}

bool Terminal::present(const Screen& screen, bool blinkPhaseOn) {
    Shown shown;
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            shown.cells[static_cast<std::size_t>((row - 1) * kScreenColumns + column - 1)] =
                screen.at(row, column);
        }
    }
    shown.row = screen.row();
    shown.column = screen.column();
    shown.border = screen.border();
    shown.blinkPhaseOn = blinkPhaseOn;
    shown.lines = LINES;
    shown.columns = COLS;
    if (shown_ == shown) return softBlinking_;

    std::string frame = composeFrame(screen, blinkPhaseOn);
    if (!frame.empty()) {
        if (options_.synchronizedOutput) {
            frame.insert(0, kBeginFrame);
            frame += kEndFrame;
        }
        writeOut(device_.output, frame);
    }
    shown_ = shown;
    return softBlinking_;
}

// curses sends an update as it goes, in as many writes as its buffer takes. While it composes a
// frame its descriptor points at a memory file, so that the frame can go out whole.
std::string Terminal::composeFrame(const Screen& screen, bool blinkPhaseOn) {
    const int cursesFd = ::fileno(cursesOutput_);
    if (::dup3(frameFile_, cursesFd, O_CLOEXEC) < 0) return {};
    softBlinking_ = painter_->paint(screen, blinkPhaseOn);
    wnoutrefresh(stdscr);
    doupdate();
    std::fflush(cursesOutput_);
    ::dup3(device_.output, cursesFd, O_CLOEXEC);
    return takeAll(frameFile_);
}

bool Terminal::fits() const {
    return painter_->fits();
}

void Terminal::bell() {
    beep();
}

void Terminal::takeResize() {
    drainResizeNotices();
    // The terminal may have moved or rewrapped what it showed.
    takeSize();
}

void Terminal::suspend() {
    if (suspended_) return;
    endwin();
    std::fflush(cursesOutput_);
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
