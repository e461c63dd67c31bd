#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/terminal/terminal_colors.h"

// Draws the 80x25 screen grid into curses' standard screen; the caller sends the frame. Every
// byte is drawn as its code page 437 glyph, so no stored byte reaches the terminal as is.
namespace kv {

// What a terminal of rows x columns, too small for the screen, shows instead: what is needed
// and how to leave.
std::string tooSmallMessage(int rows, int columns);
// The words of text in lines of at most width characters, broken at blanks.
std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t width);

class ScreenPainter {
  public:
    // Pre: curses is set up (and its colours started when depth is not None).
    ScreenPainter(ColorDepth depth, BlinkStyle blink) : depth_(depth), blink_(blink) {}

    // A terminal larger than 80x25 shows the grid centred, the rest in the border colour; a
    // smaller one shows a message saying so. Returns true when a cell blinks by the soft blink.
    bool paint(const Screen& screen, bool blinkPhaseOn);
    // Whether the terminal is large enough for the grid.
    bool fits() const;

  private:
    void paintTooSmall();
    void paintBorder(int border, int top, int left);
    short pair(int foreground, int background);

    ColorDepth depth_;
    BlinkStyle blink_;
    std::map<int, short> pairs_;  // foreground * 256 + background -> curses colour pair
    short nextPair_ = 1;
};

}  // namespace kv
