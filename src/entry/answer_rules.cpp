/*
 * Judges and reshapes the answers typed for a new permit, without touching the screen or a file.
 * The permit number is judged in two stages, first by its form and range and then against the
 * number held in its slot, which the caller supplies through a function. Dates and areas come back
 * as the text to store, while the remaining rules only accept or refuse.
 */
#include "entry/answer_rules.h"

#include <algorithm>
#include <array>

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "records/permit_file.h"

namespace kv {
namespace {

constexpr std::size_t kPermitNumberWidth = 5;
constexpr std::size_t kDateWidth = 10;
constexpr std::size_t kCensusCodeWidth = 6;

// The classification numbers of the census report's lines.
constexpr std::array<std::string_view, 28> kCensusLines = {
    "100", "101", "102", "103", "104", "105", "213", "214", "318", "319",
    "320", "321", "322", "323", "324", "325", "326", "327", "328", "329",
    "434", "437", "438", "645", "646", "647", "648", "649"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool valueWithin(std::string_view text, double low, double high) {
    const double value = numericValue(text);
    return value >= low && value <= high;
}

}  // namespace

std::string defaultPermitNumber(std::int32_t highestPermitNumber) {
    // Widened to 64 bits before the addition, so that the largest 32-bit number does not overflow.
    const std::string next = std::to_string(std::int64_t{highestPermitNumber} + 1);
    return next.size() < kPermitNumberWidth ? padLeft(next, kPermitNumberWidth) : next;
}

std::string normalisedPermitNumber(std::string_view answer) {
    return fiveDigits(trim(answer));
}

PermitNumberVerdict permitNumberVerdict(
    std::string_view answer, std::int32_t recordBase,
    const std::function<std::string(std::int32_t slot)>& storedNumberAt) {
    // Only digits stand for the number they show: "1e3" or "+1001" would be stored as typed and
    // carried into every key and file name, and a fraction saved over its rounded neighbour.
    const std::string digits = trim(answer);
    // An all-blank answer passes this test, because all_of holds for an empty range; its value is
    // judged below.
    if (!std::all_of(digits.begin(), digits.end(), isDigit)) {
        return PermitNumberVerdict::OutOfRange;
    }
    const double n = numericValue(digits);
    // Must come before the slot is worked out: storedNumberAt is then asked only about numbers
    // above recordBase and within the highest permit number.
    if (n < 1 || n <= recordBase || n > kHighestPermitNumber) {
        return PermitNumberVerdict::OutOfRange;
    }
    const std::string stored = storedNumberAt(slotForValue(n, recordBase));
    return numericValue(stored) == n ? PermitNumberVerdict::InUse : PermitNumberVerdict::Free;
}

std::string areaDigits(std::string_view answer) {
    std::string area;
    // "1,250.75" becomes "1250": the comma is dropped and the point ends the copy.
    for (const char c : answer) {
        if (c == ',') continue;
        if (c == '.') break;
        area.push_back(c);
    }
    return area;
}

std::optional<std::string> dateRule(std::string_view answer) {
    // Shorter answers are turned away first, since the fixed positions below need all ten
    // characters. The separators typed are not examined, only overwritten.
    if (answer.size() < kDateWidth) return std::nullopt;
    if (!valueWithin(answer.substr(0, 2), 1, 12) || !valueWithin(answer.substr(3, 2), 1, 31) ||
        !valueWithin(answer.substr(6, 4), 1970, 2099)) {
        return std::nullopt;
    }
    std::string date(answer);
    date[2] = '-';
    date[5] = '-';
    return date;
}

bool censusCodeRule(std::string_view code) {
    return code.size() == kCensusCodeWidth &&
           std::find(kCensusLines.begin(), kCensusLines.end(), code.substr(0, 3)) !=
               kCensusLines.end() &&
           (code[3] == '0' || code[3] == '1') && isDigit(code[4]) && isDigit(code[5]);
}

bool improvementTypeRule(std::string_view answer) {
    return valueWithin(answer, 1, 10);
}

bool permitStatusRule(std::string_view answer) {
    return answer.size() == 1 && answer[0] >= '1' && answer[0] <= '9';
}

}  // namespace kv
