/*
 * Draws the 80x25 screen into curses' window, centred within a border, or a wrapped message when
 * the terminal is too small. Each cell's attribute byte is resolved to a look for the terminal's
 * colour depth and blink style, then to curses attributes and a colour pair made on first use.
 * Border, grid and cursor are set in that order, and nothing is sent to the terminal here. The
 * result tells the caller whether the picture depends on the blink phase.
 */
#include "platform/terminal/screen_painter.h"

#include <curses.h>
// curses defines border() as a macro; Screen::border is meant here.
#undef border

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "platform/cp437.h"

namespace kv {
namespace {

cchar_t makeCell(char32_t glyph, attr_t attributes, short colorPair) {
    cchar_t cell{};
    const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
    setcchar(&cell, text, attributes, colorPair, nullptr);
    return cell;
}

void horizontalBlanks(int y, int x, int count, const cchar_t& blank) {
    // A terminal exactly 80 columns wide has no side margins, so the count can be 0.
    if (count > 0) mvhline_set(y, x, &blank, count);
}

}  // namespace

std::string tooSmallMessage(int rows, int columns) {
    return "KIVARO61 needs a terminal of " + std::to_string(kScreenColumns) + " columns and " +
           std::to_string(kScreenRows) + " rows; this one has " + std::to_string(columns) +
           " columns and " + std::to_string(rows) +
           " rows. Make the window larger, or press Q to leave KIVARO61.";
}

std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    // Cutting a long word by a width of 0 would remove nothing and loop forever.
    if (width == 0) return lines;
    std::string line;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        // The 1 is the blank that would join the word to the line. A word wider than the width
        // also fails this test, so the line before it goes out first: at width 5, "ab cdefghijk"
        // becomes "ab", "cdefg" and "hijk".
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::exchange(line, {}));
        }
        // A word wider than the width is cut where the line ends.
        for (; word.size() > width; word.erase(0, width)) lines.push_back(word.substr(0, width));
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

bool ScreenPainter::fits() const {
    return LINES >= kScreenRows && COLS >= kScreenColumns;
}

// Pairs are made as colours are first used: a screen uses a handful, and terminals differ in
// how many they have. When they run out the terminal's own colours stand in.
short ScreenPainter::pair(int foreground, int background) {
    if (depth_ == ColorDepth::None) return 0;
    const int key = foreground * 256 + background;
    const auto found = pairs_.find(key);
    if (found != pairs_.end()) return found->second;
    short made = 0;
    // Numbering starts at 1 because curses keeps pair 0 for the terminal's own colours. A failed
    // attempt is stored as 0 too, so it is not repeated for every cell.
    if (nextPair_ < COLOR_PAIRS && init_pair(nextPair_, static_cast<short>(foreground),
                                             static_cast<short>(background)) == OK) {
        made = nextPair_++;
    }
    pairs_.emplace(key, made);
    return made;
}

void ScreenPainter::paintTooSmall() {
    erase();
    const std::string message = tooSmallMessage(LINES, COLS);
    int y = 0;
    for (const std::string& line : wrapAtBlanks(message, static_cast<std::size_t>(COLS))) {
        if (y >= LINES) break;
        mvaddstr(y++, 0, line.c_str());
    }
    curs_set(0);
}

void ScreenPainter::paintBorder(int border, int top, int left) {
    const cchar_t blank = makeCell(U' ', A_NORMAL, pair(0, borderColor(border, depth_)));
    const int right = left + kScreenColumns;
    for (int y = 0; y < LINES; ++y) {
        // Rows above and below the grid are filled across; beside it only the margins are, as the
        // grid covers the rest. With 101 columns the left margin is 10 and the right 11.
        if (y < top || y >= top + kScreenRows) {
            horizontalBlanks(y, 0, COLS, blank);
        } else {
            horizontalBlanks(y, 0, left, blank);
            horizontalBlanks(y, right, COLS - right, blank);
        }
    }
}

bool ScreenPainter::paint(const Screen& screen, bool blinkPhaseOn) {
    // This must come first: on a smaller terminal the centring below would give negative
    // positions. The message does not blink, hence false.
    if (!fits()) {
        paintTooSmall();
        return false;
    }
    const int top = (LINES - kScreenRows) / 2;
    const int left = (COLS - kScreenColumns) / 2;
    paintBorder(screen.border(), top, left);

    bool softBlinking = false;
    std::array<cchar_t, kScreenColumns> line{};
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int column = 1; column <= kScreenColumns; ++column) {
            const Cell& cell = screen.at(row, column);
            const CellLook look = cellLook(cell.attr, depth_, blink_, blinkPhaseOn);
            // The attribute's blink bit is tested, not the current look, so the answer is the same
            // in both phases and the caller can keep alternating them.
            softBlinking = softBlinking || (blink_ == BlinkStyle::Soft && (cell.attr & 0x80) != 0);
            attr_t attributes = A_NORMAL;
            if (look.bold) attributes |= A_BOLD;
            if (look.blink) attributes |= A_BLINK;
            if (look.reverse) attributes |= A_REVERSE;
            // A hidden glyph is drawn as a blank, which keeps the cell's background.
            const char32_t glyph = look.hidden ? U' ' : cp437ToUnicode(cell.ch);
            line[static_cast<std::size_t>(column - 1)] =
                makeCell(glyph, attributes, pair(look.foreground, look.background));
        }
        // Copied without moving the cursor, so the bottom-right cell is drawn like any other.
        mvadd_wchnstr(top + row - 1, left, line.data(), kScreenColumns);
    }
    // After a byte in column 80 the PC cursor waits there for the next one.
    const int cursorColumn = std::min(screen.column(), kScreenColumns);
    // The cursor is placed after all drawing, which moves it, and shown again in case the message
    // for a small terminal had hidden it.
    move(top + screen.row() - 1, left + cursorColumn - 1);
    curs_set(1);
    return softBlinking;
}

}  // namespace kv
