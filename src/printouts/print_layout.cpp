#include "printouts/print_layout.h"

#include "common/numeric.h"
#include "common/text.h"

namespace kv {
namespace {

constexpr std::size_t kUnderscoreCount = 79;
constexpr double kHeadingWidth = 52;
constexpr std::size_t kSignatureWidth = 78;

}  // namespace

std::string twoColumnLine(std::string_view margin, std::string_view left, std::string_view right) {
    std::string line = std::string(margin) + std::string(left);
    // line.size() bytes stand in printer columns 1 .. line.size().
    if (line.size() >= kOwnerColumn) {
        line += kLineEnd;
        line += repeat(' ', kOwnerColumn - 1);
    } else {
        line = padRight(line, kOwnerColumn - 1);
    }
    line += right;
    line += kLineEnd;
    return line;
}

std::string headingBlanks(std::string_view title) {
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
