/*
 * Composes report lines by appending to one string of bytes, which the owner takes with bytes()
 * and empties with clear(). Each method returns the object, so calls can be chained. The margin is
 * copied once at construction, while printer lines are looked up in the run state at each call.
 */
#include "reports/report_text.h"

#include "common/numeric.h"
#include "printouts/print_layout.h"
#include "printouts/printer_lines.h"

namespace kv {
namespace {

// A column of 0 or less counts as 0: a margin of 5 with column 15 gives 20, with column -3 it
// gives 5.
std::size_t marginColumn(std::string_view margin, int column) {
    return margin.size() + static_cast<std::size_t>(column > 0 ? column : 0);
}

}  // namespace

ReportText& ReportText::line(std::string_view text) {
    bytes_ += margin_;
    bytes_ += text;
    bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::joinedLine(std::initializer_list<std::string_view> pieces) {
    bytes_ += margin_;
    for (const std::string_view piece : pieces) bytes_ += piece;
    bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::lineAt(int column, std::string_view text) {
    bytes_ += toColumn(margin_, marginColumn(margin_, column));
    bytes_ += text;
    bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::twoColumns(std::string_view first, std::size_t column,
                                   std::string_view second) {
    // The margin counts towards the column here: column 40 is print column 40 whatever the
    // margin's width, unlike in lineAt.
    bytes_ += toColumn(margin_ + std::string(first), column);
    bytes_ += second;
    bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::blank(int count) {
    for (int i = 0; i < count; ++i) bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::printerLine(int n) {
    bytes_ += state_.printerLine(n);
    return *this;
}

ReportText& ReportText::printerLineAlone(int n) {
    bytes_ += state_.printerLine(n);
    bytes_ += kLineEnd;
    return *this;
}

ReportText& ReportText::lineFeeds(int count) {
    bytes_.append(static_cast<std::size_t>(count), '\n');
    return *this;
}

ReportText& ReportText::formFeed() {
    bytes_ += kFormFeed;
    return *this;
}

ReportText& ReportText::raw(std::string_view bytes) {
    bytes_ += bytes;
    return *this;
}

ReportText& ReportText::opening() {
    bytes_ += printer_line::openingStrings(state_);
    return *this;
}

ReportText& ReportText::periodLine(std::string_view from, std::string_view through) {
    // The length passed on fixes the column: two dates of 10 characters measure 23.
    return centredLine(from.size() + through.size() + 3,
                       std::string(from) + " to " + std::string(through));
}

ReportText& ReportText::centredLine(std::size_t measured, std::string_view text) {
    // The column is rounded as a whole: with an odd length the half goes to the even column.
    const std::int64_t column = roundHalfEven(static_cast<double>(margin_.size()) + 39.0 -
                                              static_cast<double>(measured) / 2.0);
    // A long text can make the column negative, which would become a huge number as a size_t.
    bytes_ += toColumn(margin_, column > 0 ? static_cast<std::size_t>(column) : 0);
    bytes_ += text;
    bytes_ += kLineEnd;
    return *this;
}

}  // namespace kv
