#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/run_state.h"

// The printed lines of the reports, composed as printer bytes. Most lines start with the left
// margin; "column m+k" places text at print column (margin width + k), counting from 1.
namespace kv {

class ReportText {
  public:
    explicit ReportText(const RunState& state) : state_(state), margin_(state.leftMargin) {}

    // margin, text, line end.
    ReportText& line(std::string_view text);
    // margin, the pieces one after another, line end: a line put together without a copy.
    ReportText& joinedLine(std::initializer_list<std::string_view> pieces);
    // margin, text from column m+column, line end.
    ReportText& lineAt(int column, std::string_view text);
    // margin, first, then second from the absolute print column, line end.
    ReportText& twoColumns(std::string_view first, std::size_t column, std::string_view second);
    // Empty printed lines.
    ReportText& blank(int count = 1);
    // The printer line's control string, with no line end.
    ReportText& printerLine(int n);
    // The printer line's control string on a line of its own.
    ReportText& printerLineAlone(int n);
    // Line feeds without carriage returns, as the pages start.
    ReportText& lineFeeds(int count);
    ReportText& formFeed();
    ReportText& raw(std::string_view bytes);
    // The opening strings of a printout: printer lines 2, 3 and 1 back to back.
    ReportText& opening();

    // The period centred about column m+39: the date line of the report headings.
    ReportText& periodLine(std::string_view from, std::string_view through);
    // margin, text from column (m+39) - measured / 2, the whole column rounded (halves to even),
    // line end. The headings measure their date lines by a length of their own rather than by
    // the text's.
    ReportText& centredLine(std::size_t measured, std::string_view text);

    const std::string& bytes() const { return bytes_; }
    // Forgets the bytes composed so far (once they are sent).
    void clear() { bytes_.clear(); }
    std::string_view margin() const { return margin_; }

  private:
    const RunState& state_;
    std::string margin_;
    std::string bytes_;
};

}  // namespace kv
