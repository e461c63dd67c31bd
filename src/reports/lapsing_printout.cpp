/*
 * Builds the whole paper list as one string of printer bytes and leaves the sending to its caller.
 * One ReportText collects the pieces in the order they are added, so the heading strings must
 * enclose the title and each page break must be followed by its own column headings.
 */
#include "reports/lapsing_printout.h"

#include "common/text.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"
#include "reports/report_text.h"

namespace kv {
namespace {

constexpr std::size_t kPermitsPerPage = 20;

void columnHeadings(ReportText& text) {
    for (const std::string& heading : lapsingHeadings()) text.line(heading);
    text.blank();
}

}  // namespace

std::string lapsingPrintout(const RunState& state, const std::vector<LapsingPermit>& permits,
                            std::int32_t days, std::string_view today) {
    ReportText text(state);
    const std::string title = lapsingTitle(days);
    const std::string made = "AS OF " + std::string(today);
    text.opening().lineFeeds(4).printerLine(printer_line::kHeadingOn);
    text.centredLine(title.size(), title).centredLine(made.size(), made);
    text.raw(underscoreLine(text.margin())).printerLine(printer_line::kHeadingOff).blank();
    columnHeadings(text);
    for (std::size_t i = 0; i < permits.size(); ++i) {
        // The break comes before a permit, not after one: index 20 opens the second page, and a
        // list of exactly 20 leaves no page with headings alone.
        if (i > 0 && i % kPermitsPerPage == 0) {
            text.formFeed().lineFeeds(4);
            columnHeadings(text);
        }
        for (const std::string& line : lapsingLines(permits[i])) text.line(printableText(line));
    }
    text.blank().line(lapsingCountLine(permits.size()));
    text.formFeed().printerLine(printer_line::kOpenAndClose);
    return text.bytes();
}

}  // namespace kv
