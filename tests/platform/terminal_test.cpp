#include "platform/terminal/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/screen.h"
#include "platform/terminal/screen_painter.h"
#include "platform/terminal/terminal_key_source.h"

// The terminal backend on a pseudo-terminal whose other end the test holds: what it writes, and
// how it asks a terminal too small for the screen to grow.
namespace kv::test {
namespace {

constexpr std::string_view kBeginFrame = "\x1b[?2026h";
constexpr std::string_view kEndFrame = "\x1b[?2026l";

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A pseudo-terminal of the given size. The test plays the terminal emulator on its master end.
class Pty {
  public:
    Pty(int rows, int columns) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) ADD_FAILURE() << "openpty";
        ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Pty() {
        ::close(slave_);
        ::close(master_);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    TerminalDevice device() const { return {slave_, slave_, "xterm-256color"}; }

    // Everything the program has written, once nothing more comes for a while.
    std::string written() {
        std::string bytes;
        pollfd watched{master_, POLLIN, 0};
        while (::poll(&watched, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(n));
        }
        return bytes;
    }
    void type(std::string_view bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // The emulator grows the window, as one that honours the size request does.
    void resize(int rows, int columns) {
        winsize size{};
        size.ws_row = static_cast<unsigned short>(rows);
        size.ws_col = static_cast<unsigned short>(columns);
        ::ioctl(master_, TIOCSWINSZ, &size);
    }

  private:
    int master_ = -1;
    int slave_ = -1;
};

class TerminalOnPty : public ::testing::Test {
  protected:
    TerminalOnPty() { std::setlocale(LC_ALL, "C.UTF-8"); }
};

void drawMenu(Screen& screen) {
    screen.color(1, 7, 1);
    screen.cls();
    screen.printAt(4, 36, "MAIN MENU");
    screen.printAt(7, 25, "\xBA      E - ENTER NEW PERMIT   \xBA");
    screen.locate(24, 78);
}

// A key that changes nothing sends nothing; a change goes out as one frame wrapped in the
// synchronized-update markers.
TEST_F(TerminalOnPty, SendsAFrameOnlyWhenTheScreenChanged) {
    Pty pty(25, 80);
    Screen screen;
    Terminal terminal(TerminalOptions{}, pty.device());
    TerminalKeySource keys(terminal, screen);
    pty.written();

    drawMenu(screen);
    pty.type("x");
    EXPECT_EQ(keys.waitKey(), Key::character('x'));
    const std::string first = pty.written();
    EXPECT_TRUE(first.starts_with(kBeginFrame)) << first;
    EXPECT_TRUE(first.ends_with(kEndFrame)) << first;
    EXPECT_NE(first.find("MAIN MENU"), std::string::npos);

    for (int key = 0; key < 5; ++key) {
        pty.type("y");
        EXPECT_EQ(keys.waitKey(), Key::character('y'));
        EXPECT_EQ(pty.written().size(), 0u) << "key " << key + 1;
    }
    // The same picture drawn again is no change either.
    drawMenu(screen);
    pty.type("y");
    keys.waitKey();
    EXPECT_EQ(pty.written().size(), 0u);

    screen.printAt(8, 25, "\xBA      V - VIEW OLD PERMIT    \xBA");
    pty.type("z");
    EXPECT_EQ(keys.waitKey(), Key::character('z'));
    const std::string change = pty.written();
    EXPECT_TRUE(change.starts_with(kBeginFrame)) << change;
    EXPECT_TRUE(change.ends_with(kEndFrame)) << change;
    EXPECT_EQ(occurrences(change, kBeginFrame), 1u);
    EXPECT_EQ(occurrences(change, kEndFrame), 1u);
    EXPECT_NE(change.find("V - VIEW OLD PERMIT"), std::string::npos);
    EXPECT_EQ(change.find("MAIN MENU"), std::string::npos) << "only what changed is sent";
    EXPECT_LT(change.size(), first.size());

    // Only the cursor moved: that is a change too.
    screen.locate(1, 1);
    pty.type("z");
    keys.waitKey();
    EXPECT_TRUE(pty.written().starts_with(kBeginFrame));
}

// A terminal smaller than 80x25 is asked to become 80x25 and given its size back at the end.
TEST_F(TerminalOnPty, AsksASmallTerminalToGrowAndGivesItsSizeBack) {
    const struct {
        int rows;
        int columns;
        bool grows;  // the emulator honours the request
        std::string_view request;
        std::string_view sizeBack;
        bool fits;
    } cases[] = {
        {25, 80, false, "", "", true},
        {30, 100, false, "", "", true},
        {24, 80, true, "\x1b[8;25;80t", "\x1b[8;24;80t", true},
        {24, 80, false, "\x1b[8;25;80t", "\x1b[8;24;80t", false},
        {40, 60, false, "\x1b[8;40;80t", "\x1b[8;40;60t", false},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.rows) + "x" + std::to_string(c.columns);
        Pty pty(c.rows, c.columns);
        std::string atStart;
        std::string atEnd;
        {
            // The emulator answers while the program waits for the new size.
            std::thread emulator([&] {
                atStart = pty.written();
                if (c.grows && atStart.find(c.request) != std::string::npos) pty.resize(25, 80);
            });
            Terminal terminal(TerminalOptions{}, pty.device());
            emulator.join();
            EXPECT_EQ(terminal.fits(), c.fits) << label;
            atStart += pty.written();
        }
        atEnd = pty.written();
        EXPECT_EQ(occurrences(atStart, "\x1b[8;"), c.request.empty() ? 0u : 1u) << label;
        if (!c.request.empty()) {
            EXPECT_NE(atStart.find(c.request), std::string::npos) << label;
        }
        EXPECT_EQ(occurrences(atEnd, "\x1b[8;"), c.sizeBack.empty() ? 0u : 1u) << label;
        if (!c.sizeBack.empty()) {
            EXPECT_NE(atEnd.find(c.sizeBack), std::string::npos) << label;
        }
    }
}

// While the terminal is too small, the message says what is needed and how to leave; keys are
// dropped (none of those typed before Q is delivered), and Q or Ctrl-C leave.
TEST_F(TerminalOnPty, LeavesAtQOrCtrlCWhileTooSmall) {
    for (const std::string_view typed : {"xY\rq", "Q", "\x03"}) {
        Pty pty(24, 80);
        Screen screen;
        Terminal terminal(TerminalOptions{}, pty.device());
        TerminalKeySource keys(terminal, screen);
        pty.type(typed);
        std::optional<Key> delivered;
        bool left = false;
        try {
            delivered = keys.waitKey();
        } catch (const TerminalLeft&) {
            left = true;
        }
        EXPECT_TRUE(left) << typed;
        EXPECT_FALSE(delivered) << typed;
        const std::string shown = pty.written();
        EXPECT_NE(shown.find("KIVARO61 needs a terminal of 80 columns and 25 rows"),
                  std::string::npos)
            << shown;
    }
}

TEST(TooSmallMessage, IsWrappedAtBlanksToTheWidth) {
    const struct {
        int rows;
        int columns;
        std::vector<std::string> lines;
    } cases[] = {
        {24,
         80,
         {"KIVARO61 needs a terminal of 80 columns and 25 rows; this one has 80 columns and",
          "24 rows. Make the window larger, or press Q to leave KIVARO61."}},
        {25,
         40,
         {"KIVARO61 needs a terminal of 80 columns", "and 25 rows; this one has 40 columns and",
          "25 rows. Make the window larger, or", "press Q to leave KIVARO61."}},
        {25,
         20,
         {"KIVARO61 needs a", "terminal of 80", "columns and 25 rows;", "this one has 20",
          "columns and 25 rows.", "Make the window", "larger, or press Q", "to leave KIVARO61."}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            wrapAtBlanks(tooSmallMessage(c.rows, c.columns), static_cast<std::size_t>(c.columns)),
            c.lines)
            << c.columns;
    }
}

}  // namespace
}  // namespace kv::test
