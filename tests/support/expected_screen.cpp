#include "support/expected_screen.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

#include "common/palette.h"
#include "platform/cp437.h"

namespace kv::test {
namespace {

constexpr std::size_t kColumns = kScreenColumns;

// The lines of a grid, a line end at the very start skipped and none after the last line.
std::vector<std::string_view> linesOf(std::string_view grid) {
    if (!grid.empty() && grid.front() == '\n') grid.remove_prefix(1);
    std::vector<std::string_view> lines;
    while (!grid.empty()) {
        const std::size_t end = grid.find('\n');
        lines.push_back(grid.substr(0, end));
        if (end == std::string_view::npos) break;
        grid.remove_prefix(end + 1);
    }
    return lines;
}

// Each glyph of a UTF-8 line as its own bytes.
std::vector<std::string> glyphsOf(std::string_view line) {
    std::vector<std::string> glyphs;
    for (const char c : line) {
        const bool continuation = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (!continuation || glyphs.empty()) glyphs.emplace_back();
        glyphs.back() += c;
    }
    return glyphs;
}

// The attribute byte a role letter stands for in the scheme; none for a letter of no role.
std::optional<std::uint8_t> attributeOf(char letter, ColourScheme scheme) {
    const std::optional<Role> role = roleOfLetter(letter);
    if (!role) return std::nullopt;
    return roleAttribute(*role, scheme);
}

// The letter of a role drawn in the attribute, the expected one where several roles share the
// attribute; '?' where no role is drawn in it.
char letterOf(std::uint8_t attribute, char expected, ColourScheme scheme) {
    if (attributeOf(expected, scheme) == attribute) return expected;
    for (const PaletteEntry& entry : kPalette) {
        if (roleAttribute(entry.role, scheme) == attribute) return entry.letter;
    }
    return '?';
}

// One row of both grids, 80 cells each.
struct Row {
    std::array<std::string, kColumns> glyphs;
    std::string roles;
};

// The expected rows, or what makes the expected screen one that no screen can be.
struct Grids {
    std::array<Row, kScreenRows> rows;
    std::string fault;
};

// The rows as written, 80 cells each: a blank of the roles still stands for the screen's role.
Grids laidOut(const ExpectedScreen& expected) {
    Grids grids;
    const auto text = linesOf(expected.text);
    const auto roles = linesOf(expected.roles);
    if (text.size() > kScreenRows || roles.size() > kScreenRows) {
        grids.fault = "more than 25 rows";
        return grids;
    }
    for (std::size_t r = 0; r < kScreenRows; ++r) {
        Row& row = grids.rows[r];
        const auto glyphs = r < text.size() ? glyphsOf(text[r]) : std::vector<std::string>{};
        if (glyphs.size() > kColumns) {
            grids.fault = "row " + std::to_string(r + 1) + " is longer than 80 glyphs";
            return grids;
        }
        for (std::size_t c = 0; c < kColumns; ++c) {
            row.glyphs[c] = c < glyphs.size() ? glyphs[c] : " ";
        }
        row.roles = r < roles.size() ? std::string(roles[r]) : std::string{};
        if (row.roles.size() > kColumns) {
            grids.fault = "the roles of row " + std::to_string(r + 1) + " are longer than 80";
            return grids;
        }
        const char last = row.roles.empty() ? ' ' : row.roles.back();
        row.roles.resize(kColumns, last);
    }
    return grids;
}

// The rows with every role letter read: the ones compared with a screen.
Grids gridsOf(const ExpectedScreen& expected) {
    Grids grids = laidOut(expected);
    for (std::size_t r = 0; r < kScreenRows && grids.fault.empty(); ++r) {
        for (char& letter : grids.rows[r].roles) {
            if (letter == ' ' || letter == '.') letter = expected.role;
            if (!attributeOf(letter, expected.scheme)) {
                grids.fault = "row " + std::to_string(r + 1) + " has the role letter '" +
                              std::string(1, letter) + "', which names no role";
                break;
            }
        }
    }
    return grids;
}

std::string hex(std::uint8_t attribute) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", attribute);
    return digits;
}

// Two lines of one grid, the expected over the actual, and a marker line under the columns
// that differ.
std::string compared(std::string_view grid, const std::string& expected, const std::string& actual,
                     const std::string& marks) {
    const std::string indent(grid.size(), ' ');
    std::string out = "    " + std::string(grid) + " expected |" + expected + "|\n    " + indent +
                      " actual   |" + actual + "|\n";
    const std::size_t last = marks.rfind('^');
    if (last != std::string::npos) {
        out += "    " + indent + "           " + marks.substr(0, last + 1) + "\n";
    }
    return out;
}

// The difference in one row, empty where the row is as expected.
std::string rowDifference(int rowNumber, const Row& want, const ScreenSnapshot& screen,
                          ColourScheme scheme) {
    std::string wantText, gotText, gotRoles, textMarks, roleMarks, unknown;
    bool differs = false;
    for (std::size_t c = 0; c < kColumns; ++c) {
        const Cell& cell = screen.cell(rowNumber, static_cast<int>(c) + 1);
        std::string glyph;
        appendUtf8(glyph, cp437ToUnicode(cell.ch));
        const bool textDiffers = glyph != want.glyphs[c];
        const char letter = letterOf(cell.attr, want.roles[c], scheme);
        const bool roleDiffers = attributeOf(want.roles[c], scheme) != cell.attr;
        if (letter == '?' && unknown.find(hex(cell.attr)) == std::string::npos) {
            unknown += " " + hex(cell.attr);
        }
        wantText += want.glyphs[c];
        gotText += glyph;
        gotRoles += letter;
        textMarks += textDiffers ? '^' : ' ';
        roleMarks += roleDiffers ? '^' : ' ';
        differs = differs || textDiffers || roleDiffers;
    }
    if (!differs) return {};
    std::string out = "  row " + std::to_string(rowNumber) + ":\n";
    out += compared("text ", wantText, gotText, textMarks);
    out += compared("roles", want.roles, gotRoles, roleMarks);
    if (!unknown.empty()) out += "    ? is a colour of no role, attribute" + unknown + "\n";
    return out;
}

}  // namespace

std::string numberedRows(const std::vector<std::pair<int, std::string>>& rows) {
    std::array<std::string, kScreenRows> grid;
    int last = 0;
    for (const auto& [number, row] : rows) {
        grid.at(static_cast<std::size_t>(number - 1)) = row;
        last = std::max(last, number);
    }
    // A line end first, so that an empty row 1 stays a row.
    std::string text;
    for (int r = 1; r <= last; ++r) text += "\n" + grid[static_cast<std::size_t>(r - 1)];
    return text;
}

ExpectedScreen over(ExpectedScreen screen, std::initializer_list<Placed> texts, Cursor cursor) {
    Grids grids = laidOut(screen);
    if (!grids.fault.empty()) return screen;  // showsScreen names the fault
    for (const Placed& placed : texts) {
        Row& row = grids.rows.at(static_cast<std::size_t>(placed.row - 1));
        std::size_t c = static_cast<std::size_t>(placed.column - 1);
        for (const std::string& glyph : glyphsOf(placed.text)) {
            row.glyphs.at(c) = glyph;
            row.roles.at(c) = placed.role;
            ++c;
        }
    }
    screen.text.clear();
    screen.roles.clear();
    for (const Row& row : grids.rows) {
        screen.text += "\n";
        for (const std::string& glyph : row.glyphs) screen.text += glyph;
        screen.roles += "\n" + row.roles;
    }
    screen.cursor = cursor;
    return screen;
}

::testing::AssertionResult showsScreen(const ScreenSnapshot& screen,
                                       const ExpectedScreen& expected) {
    const Grids grids = gridsOf(expected);
    if (!grids.fault.empty()) {
        return ::testing::AssertionFailure() << "the expected screen has " << grids.fault;
    }
    std::string differences;
    if (screen.cursorRow != expected.cursor.row || screen.cursorColumn != expected.cursor.column) {
        differences += "  cursor: expected row " + std::to_string(expected.cursor.row) +
                       " column " + std::to_string(expected.cursor.column) + ", actual row " +
                       std::to_string(screen.cursorRow) + " column " +
                       std::to_string(screen.cursorColumn) + "\n";
    }
    if (screen.border != expected.border) {
        differences += "  border: expected " + std::to_string(expected.border) + ", actual " +
                       std::to_string(screen.border) + "\n";
    }
    for (int r = 1; r <= kScreenRows; ++r) {
        differences +=
            rowDifference(r, grids.rows[static_cast<std::size_t>(r - 1)], screen, expected.scheme);
    }
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "screen " << screen.number << " is not the expected screen:\n"
           << differences;
}

}  // namespace kv::test
