/*
 * Feeds raw printer bytes to printedPages and checks what comes back: the styled runs of a line
 * and their positions, how many pages the bytes make, and how far pageNarrowing shrinks a page
 * that is too wide. These checks share one result, pages holding lines that hold runs. The last
 * test stands apart and checks the single byte that westernByte gives for a code page 437 one.
 * String literals are split after a hex escape where the next character, such as the E of ESC E,
 * would otherwise be read as another hex digit.
 */
#include "platform/printout_pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/pdf_document.h"

namespace kv::pdf {
namespace {

// Each run as "x:text" with [b] for emphasized and [c] for condensed, runs joined by "|".
std::string describe(const PrintedLine& line) {
    std::string out;
    for (const Run& run : line.runs) {
        if (!out.empty()) out += "|";
        // Whole tenths keep floating-point noise out of the comparison: a run at 7.2 points, the
        // second column at 10 per inch, reads 72.
        out += std::to_string(std::lround(run.x * 10)) + ":";
        if (run.bold) out += "[b]";
        if (run.condensed) out += "[c]";
        out += run.text;
    }
    return out;
}

TEST(PrintoutPages, StylesAndPositionsFollowTheControlStrings) {
    // A run starts where the characters before it end, so its position depends on their style: B
    // after a plain A is at 72, but after a condensed A at 42. The tab case starts B at column 8,
    // 8 * 7.2 = 57.6 points. After a lone carriage return the earlier run stays and a second one
    // starts at 0.
    const struct {
        const char* what;
        std::string bytes;
        std::string firstLine;  // x in tenths of a point
    } cases[] = {
        {"plain text", "  AB\r\n", "0:  AB"},
        {"emphasized between ESC E and ESC F",
         "A\x1b"
         "EB\x1b"
         "FC\r\n",
         "0:A|72:[b]B|144:C"},
        {"condensed from SI to DC2",
         "\x0f"
         "AB\x12"
         "C\r\n",
         "0:[c]AB|84:C"},
        {"ESC SI is condensed too",
         "\x1b\x0f"
         "A\r\n",
         "0:[c]A"},
        {"ESC @ resets every style",
         "\x1b"
         "E\x0f"
         "A\x1b@B\r\n",
         "0:[b][c]A|42:B"},
        {"the opening strings print nothing",
         "\x1b@\x1bP\x1b"
         "2X\r\n",
         "0:X"},
        {"an escape with a parameter skips both",
         "\x1b"
         "3\x18"
         "X\x1b!\x01Y\r\n",
         "0:XY"},
        {"other control bytes are passed over",
         "A\x07\x01\x7f"
         "B\r\n",
         "0:AB"},
        {"a lone CR prints over the line's start", "ABC\rX\r\n", "0:ABC|0:X"},
        {"a tab goes to the next eighth column", "A\tB\r\n", "0:A|576:B"},
        {"code page 437 bytes are kept", "\xc9\xcd\xbb\r\n", "0:\xc9\xcd\xbb"},
    };
    for (const auto& c : cases) {
        const auto pages = printedPages(c.bytes);
        // These two must stop the test on failure, since the code below indexes the first page and
        // its first line.
        ASSERT_EQ(pages.size(), 1u) << c.what;
        ASSERT_FALSE(pages[0].lines.empty()) << c.what;
        EXPECT_EQ(describe(pages[0].lines[0]), c.firstLine) << c.what;
    }
}

TEST(PrintoutPages, FormFeedsAndFullSheetsMakePages) {
    const std::string sixtySixLines = [] {
        std::string text;
        for (int n = 0; n < kLinesPerPage; ++n) text += "LINE\r\n";
        return text;
    }();
    // A page counts once it has text or a form feed ends it, so control strings after the last
    // form feed add none. A line feed that fills the sheet does not by itself open the next:
    // kLinesPerPage lines and a form feed stay one page, while one more X makes two.
    const struct {
        const char* what;
        std::string bytes;
        std::size_t pages;
    } cases[] = {
        {"nothing sent", "", 0},
        {"only control strings",
         "\x1b@\x1bP\x1b"
         "2\x1b@",
         0},
        {"one page with its form feed", "A\r\n\f", 1},
        {"two pages and the closing string", "A\r\n\fB\r\n\f\x1b@", 2},
        {"text after the last form feed", "A\r\n\fB\r\n", 2},
        {"a blank page between two form feeds", "A\r\n\f\fB\r\n\f", 3},
        {"a full sheet then its form feed", sixtySixLines + "\f", 1},
        {"a full sheet and one line more", sixtySixLines + "X\r\n\f", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printedPages(c.bytes).size(), c.pages) << c.what;
    }
    // Three line ends give three lines, not four: the last one only moves down, and nothing is
    // printed there before the form feed.
    const auto pages = printedPages("A\r\n\r\nB\r\n\f");
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].lines.size(), 3u);
    EXPECT_TRUE(pages[0].lines[1].runs.empty()) << "an empty line keeps its place";
}

// A page wider than Letter at 10 per inch is set at 12 per inch, then condensed, then narrower
// still, so that its last character stays on the 8.5 inches.
TEST(PrintoutPages, APageWiderThanTheLetterSheetIsSetNarrower) {
    const auto line = [](std::size_t width) { return std::string(width, 'X') + "\r\n"; };
    // The widest printed line decides. 85 columns of 7.2 points are exactly 612 points, or 8.5
    // inches; 86 would need 619.2. At 12 per inch 102 columns fit, and at the condensed width of
    // about 4.2 points 145 do, so 146 is the first count scaled to the paper itself. Ten tabs lead
    // to column 80, and six characters more make 86.
    const struct {
        const char* what;
        std::string bytes;
        double narrowing;
    } cases[] = {
        {"85 columns fill the sheet at 10 per inch", line(85), 1},
        {"blanks past the sheet's edge print nothing", line(85) + std::string(20, ' ') + "\r\n", 1},
        {"86 columns at 12 per inch", line(86), 10.0 / 12},
        {"102 columns at 12 per inch", line(40) + line(102) + line(3), 10.0 / 12},
        {"103 columns condensed", line(103), kCondensedColumnWidth / kColumnWidth},
        {"145 columns condensed", line(145), kCondensedColumnWidth / kColumnWidth},
        {"146 columns to the sheet's width", line(146), kPaperWidth / (146 * kColumnWidth)},
        {"136 columns printed condensed fit as they are", "\x0f" + line(136), 1},
        {"a tab counts where it leads", "\t\t\t\t\t\t\t\t\t\t" + line(6), 10.0 / 12},
    };
    for (const auto& c : cases) {
        const auto pages = printedPages(c.bytes);
        ASSERT_EQ(pages.size(), 1u) << c.what;
        // The factors are quotients such as 10 / 12, so they are compared to within a few units in
        // the last place rather than exactly.
        EXPECT_DOUBLE_EQ(pageNarrowing(pages[0]), c.narrowing) << c.what;
    }
    const auto pages = printedPages(line(90) + "\f" + line(80) + "\f");
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_DOUBLE_EQ(pageNarrowing(pages[1]), 1) << "each page is set by its own lines";
}

TEST(PrintoutPages, WesternBytesForCodePage437) {
    EXPECT_EQ(westernByte('A'), 'A');
    // Where char is signed this byte comes back negative, so it is cast before it is compared with
    // 0xe9.
    EXPECT_EQ(static_cast<unsigned char>(westernByte(0x82)), 0xe9u);  // e acute
    EXPECT_EQ(westernByte(0xcd), '-');                                // double horizontal line
    EXPECT_EQ(westernByte(0xba), '|');                                // double vertical line
    EXPECT_EQ(westernByte(0xc9), '+');                                // corner
    EXPECT_EQ(westernByte(0xdb), '#');                                // full block
}

}  // namespace
}  // namespace kv::pdf
