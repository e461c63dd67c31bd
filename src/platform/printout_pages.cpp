/*
 * Turns a printer's byte stream into pages of positioned, styled text runs, and works out how far
 * a page must be narrowed to fit the paper. A byte loop tracks the print position, the styles and
 * the line and page being built: printable bytes extend the current run, while control bytes move
 * the position, switch a style or close a line or page. Feeding comes before finishing, which
 * closes a page still open and moves the result out.
 */
#include "platform/printout_pages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace kv::pdf {
namespace {

constexpr char kEsc = 0x1b;
constexpr char kFormFeed = 0x0c;
constexpr char kShiftIn = 0x0f;  // condensed on
constexpr char kDc2 = 0x12;      // condensed off
constexpr int kTabColumns = 8;

// ESC/P commands that carry one parameter byte, which is passed over with them.
constexpr std::string_view kOneParameterCommands = "!-3AJQUWklprStx";

class PagePrinter {
  public:
    std::vector<PrintedPage> finish() {
        // Text that ends without a form feed still gets its page, while a stream that ends with
        // one gets no blank page after it.
        if (!page_.lines.empty() || lineHasText()) endPage();
        return std::move(pages_);
    }

    void feed(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const char c = bytes[i];
            if (c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) {
                justTurned_ = false;
            }
            if (c == kEsc) {
                if (++i >= bytes.size()) break;
                escape(bytes[i]);
                // The parameter is skipped so that it is not printed as text: the 1 of ESC W 1
                // would otherwise land on the page.
                if (kOneParameterCommands.find(bytes[i]) != std::string_view::npos) ++i;
            } else if (c == '\r') {
                x_ = 0;
                run_ = nullptr;
            } else if (c == '\n') {
                lineFeed();
            } else if (c == kFormFeed) {
                // A page that just went on to the next sheet by itself needs no second feed.
                if (!justTurned_) endPage();
                justTurned_ = false;
            } else if (c == '\t') {
                tab();
            } else if (c == kShiftIn) {
                condensed_ = true;
            } else if (c == kDc2) {
                condensed_ = false;
            } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
                put(c);
            }
        }
    }

  private:
    void escape(char command) {
        switch (command) {
            case '@':
                bold_ = condensed_ = false;
                break;
            case 'E':
                bold_ = true;
                break;
            case 'F':
                bold_ = false;
                break;
            case kShiftIn:
                condensed_ = true;
                break;
            default:
                break;  // ESC P, ESC 2 and the rest: nothing this printer changes
        }
    }

    double width() const { return condensed_ ? kCondensedColumnWidth : kColumnWidth; }
    bool lineHasText() const { return !line_.runs.empty(); }

    void put(char c) {
        // A run has one start and one style, so a move or a style change begins another. The
        // pointer is taken again after the push, which may reallocate the runs.
        if (run_ == nullptr || run_->bold != bold_ || run_->condensed != condensed_) {
            line_.runs.push_back(Run{x_, {}, bold_, condensed_});
            run_ = &line_.runs.back();
        }
        run_->text.push_back(c);
        x_ += width();
    }

    void tab() {
        const double stop = kTabColumns * width();
        // Moves to the next stop strictly to the right: with stops 57.6 points apart, 21.6 goes to
        // 57.6, and 57.6 to 115.2. The small addend covers rounding in the summed widths, which
        // could leave the position just short of a stop already reached.
        x_ = (std::floor(x_ / stop + 1e-9) + 1) * stop;
        run_ = nullptr;
    }

    void lineFeed() {
        page_.lines.push_back(std::move(line_));
        line_ = {};
        x_ = 0;
        run_ = nullptr;
        if (page_.lines.size() == kLinesPerPage) {
            endPage();
            justTurned_ = true;
        }
    }

    void endPage() {
        if (lineHasText()) page_.lines.push_back(std::move(line_));
        line_ = {};
        x_ = 0;
        run_ = nullptr;
        pages_.push_back(std::move(page_));
        page_ = {};
    }

    std::vector<PrintedPage> pages_;
    PrintedPage page_;
    PrintedLine line_;
    Run* run_ = nullptr;  // the run the next character extends, if its style still holds
    double x_ = 0;
    bool bold_ = false;
    bool condensed_ = false;
    bool justTurned_ = false;  // the last line filled a page and nothing was printed since
};

}  // namespace

std::vector<PrintedPage> printedPages(std::string_view bytes) {
    PagePrinter printer;
    printer.feed(bytes);
    return printer.finish();
}

double pageNarrowing(const PrintedPage& page) {
    double right = 0;
    for (const PrintedLine& line : page.lines) {
        for (const Run& run : line.runs) {
            const std::size_t shown = run.text.find_last_not_of(' ');
            if (shown == std::string::npos) continue;
            const double width = run.condensed ? kCondensedColumnWidth : kColumnWidth;
            right = std::max(right, run.x + static_cast<double>(shown + 1) * width);
        }
    }
    // 100 characters take 720 points, and 720 * 10 / 12 = 600 fits; 132 take 950.4 and need the
    // condensed ratio, giving 554.4. A blank page has right at 0 and returns 1, so the division
    // below has a divisor above 612.
    for (const double narrowing : {1.0, 10.0 / 12, kCondensedColumnWidth / kColumnWidth}) {
        if (right * narrowing <= kPaperWidth) return narrowing;
    }
    return kPaperWidth / right;
}

}  // namespace kv::pdf
