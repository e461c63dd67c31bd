#include "reports/permit_number_listing.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/numeric.h"
#include "common/text.h"
#include "platform/line_reader.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"
#include "reports/census_lines.h"
#include "reports/census_work_files.h"
#include "reports/report_printing.h"
#include "reports/report_text.h"

namespace kv {
namespace {

constexpr int kNumbersPerRow = 10;
constexpr int kLastLineOfPage = 56;

// The order of the listing: the lines of the form, mobile homes, unclassified permits.
std::vector<std::int32_t> listingOrder() {
    std::vector<std::int32_t> order;
    for (const CensusLine& line : kCensusLines) {
        if (line.number != 100) order.push_back(line.number);
    }
    order.push_back(100);
    order.push_back(kUnclassifiedLine);
    return order;
}

std::string header(std::int32_t line) {
    if (line == 100) return "Mobile homes";
    if (line == kUnclassifiedLine) return "Unclassified permits - check census code for errors";
    return "Line number" + numberText(line);
}

struct ListedPermit {
    std::int64_t permitNumber = 0;
    std::int64_t line = 0;
};

// A line of the listing work file: the permit number, then the line in the next print zone.
ListedPermit listedPermit(std::string_view text) {
    const auto number = [](std::string_view part) { return roundHalfEven(numericValue(part)); };
    const std::size_t gap = text.find(' ', text.find_first_not_of(' '));
    if (gap == std::string_view::npos) return {number(text), 0};
    return {number(text.substr(0, gap)), number(text.substr(gap))};
}

}  // namespace

void printPermitNumberListing(Context& ctx, PrintKind kind) {
    Printout printout(ctx, kind);
    ReportText& text = printout.text();
    text.opening().lineFeeds(4).printerLine(printer_line::kHeadingOn);
    text.lineAt(15, "PERMIT NUMBERS INCLUDED IN REPORT, BY LINE NUMBER");
    text.raw(text.margin())
        .raw(repeat('_', 79))
        .printerLine(printer_line::kHeadingOff)
        .raw(kLineEnd);
    // Counts the printed lines: after line 56 of a page the paper moves on to the next.
    int printedLines = 7;
    const auto step = [&] {
        if (printedLines == kLastLineOfPage) {
            text.formFeed().lineFeeds(4);
            printedLines = 0;
        } else {
            ++printedLines;
        }
    };

    const std::string listingFile = ctx.state.workFile(kListingFile);
    for (const std::int32_t line : listingOrder()) {
        text.line(header(line));
        step();
        // The work file is read through once for every line, a row at a time.
        OpenFile listing;
        ctx.recovery.run(Step::ListingReadNumbers,
                         [&] { listing = ctx.files().open(listingFile, OpenMode::Read); });
        LineReader entries(listing);
        std::string row;
        int inRow = 0;
        for (;;) {
            std::optional<std::string_view> entry;
            ctx.recovery.run(Step::ListingReadNumbers, [&] { entry = entries.next(); });
            if (!entry) break;
            const ListedPermit listed = listedPermit(*entry);
            if (listed.line != line) continue;
            if (inRow == 0) row = repeat(' ', 8);
            row += numberText(listed.permitNumber);
            if (++inRow == kNumbersPerRow) {
                text.raw(row).raw(kLineEnd);
                step();
                printout.send();
                inRow = 0;
            } else {
                row = toColumn(std::move(row), 8 * static_cast<std::size_t>(inRow) + 8);
            }
        }
        // A row left incomplete ends; then every line's list closes with an empty line.
        if (inRow > 0) {
            text.raw(row).raw(kLineEnd);
            step();
        }
        text.raw(kLineEnd);
        step();
    }
    text.formFeed().printerLine(printer_line::kOpenAndClose);
    printout.deliver(Step::ListingDeliver);
}

}  // namespace kv
