/*
 * Builds single printed lines as byte strings, and nothing here sends them or keeps state.
 * toColumn measures what already stands on the current line, twoColumnLine uses it to place the
 * right-hand text, and the centring helpers return only the blanks, which the caller puts in front
 * of the title.
 */
#include "printouts/print_layout.h"

#include "common/numeric.h"
#include "common/text.h"

namespace kv {
namespace {

constexpr std::size_t kUnderscoreCount = 79;
constexpr double kHeadingWidth = 52;
constexpr std::size_t kSignatureWidth = 78;

}  // namespace

std::string toColumn(std::string line, std::size_t column) {
    const std::size_t before = column > 0 ? column - 1 : 0;
    // The bytes after the last line end stand in printer columns 1, 2, ...
    const std::size_t lastEnd = line.rfind('\n');
    const std::size_t used = lastEnd == std::string::npos ? line.size() : line.size() - lastEnd - 1;
    // For column 49, before is 48: a line of 48 bytes gets no blanks, while one of 49 gets a line
    // end and 48 blanks. Testing first also keeps before - used from wrapping around, since both
    // are unsigned.
    if (used > before) {
        line += kLineEnd;
        line += repeat(' ', before);
    } else {
        line += repeat(' ', before - used);
    }
    return line;
}

std::string twoColumnLine(std::string_view margin, std::string_view left, std::string_view right) {
    std::string line = toColumn(std::string(margin) + std::string(left), kOwnerColumn);
    line += right;
    line += kLineEnd;
    return line;
}

std::string headingBlanks(std::string_view title) {
    // A title of 21 characters gives 15.5 and so 16 blanks, one of 23 gives 14.5 and so 14. A
    // title longer than 52 gives a negative number, which must not reach the cast to size_t.
    const std::int64_t n = roundHalfEven((kHeadingWidth - static_cast<double>(title.size())) / 2.0);
    return n < 1 ? std::string() : repeat(' ', static_cast<std::size_t>(n));
}

std::string signatureBlanks(std::string_view title) {
    // A longer title is printed as it stands, without blanks in front.
    return title.size() >= kSignatureWidth ? std::string()
                                           : repeat(' ', kSignatureWidth - title.size());
}

std::string underscoreLine(std::string_view margin) {
    return std::string(margin) + repeat('_', kUnderscoreCount) + std::string(kLineEnd);
}

std::string marginLines(std::string_view margin, const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += margin;
        out += line;
        out += kLineEnd;
    }
    out += margin;
    out += kLineEnd;
    return out;
}

}  // namespace kv
