/*
 * Turns the characters of an inspection's data string, and the dates in history keys, into text
 * for the screen, the decoded report and print. The numbered texts sit in tables that share one
 * range check, while the action texts are chosen separately. Nothing is kept between calls, and
 * the views returned point to constant texts that stay valid.
 */
#include "history/data_string.h"

#include <algorithm>
#include <array>

#include "common/numeric.h"

namespace kv {
namespace {

using CodeTexts = std::array<std::string_view, 5>;  // the texts of codes 1 to 5

// Code '1' is entry 0 of the table. The range test guards the index, so a blank or '0' gives an
// empty text.
std::string_view textOf(const CodeTexts& texts, char code) {
    return code >= '1' && code <= '5' ? texts[static_cast<std::size_t>(code - '1')]
                                      : std::string_view();
}

constexpr CodeTexts kPurposes = {"SITE INSP.", "FDN. INSP.", "ROUGH INSP", "FINAL INSP",
                                 "SEE NOTES"};
constexpr CodeTexts kListedPurposes = {", SITE INSP.", ", FDN. INSP.", ", ROUGH INSP.",
                                       ", FINAL INSP.", ", SEE NOTES"};
constexpr CodeTexts kReportNotices = {
    "VERBAL CORRECTION NOTICE GIVEN .", "CORRECTION NOTICE LEFT ON SITE.",
    "WRITTEN NOTICE TO PERSON ON SITE", "NOTICE MAILED TO PERMIT HOLDER",
    "SEE NOTE ON CORRECTION NOTICE"};
// The two blanks at the end part the notice from the words printed straight after it on the same
// line; with no notice, no gap is left either.
constexpr CodeTexts kHistoryNotices = {
    "VERBAL CORRECTION NOTICE GIVEN.  ", "CORRECTION NOTICE LEFT ON SITE.  ",
    "WRITTEN NOTICE TO PERSON ON SITE.  ", "NOTICE MAILED TO PERMIT HOLDER.  ",
    "SEE NOTE ON CORRECTION NOTICE.  "};

constexpr std::string_view kPermitClosed = "PERMIT CLOSED.  ";

}  // namespace

// The result has the full length even when the string is short: "123" read from position 1 for 5
// gives "123" and two blanks.
std::string DataString::part(std::size_t position, std::size_t length) const {
    std::string out;
    for (std::size_t p = position; p < position + length; ++p) out.push_back(at(p));
    return out;
}

// Offsets count from 0, so "00123070485*" gives "07-04-85". The start is held to the key's size
// because substr throws beyond it.
std::string keyDate(std::string_view key) {
    const auto two = [key](std::size_t from) {
        return std::string(key.substr(std::min(from, key.size()), 2));
    };
    return two(5) + "-" + two(7) + "-" + two(9);
}

std::string keyDateWithCentury(std::string_view key) {
    const std::string date = keyDate(key);
    // For example, 85 gives 1985, 40 gives 1940 and 39 gives 2039.
    const char* century = numericValue(date.substr(6)) >= 40 ? "19" : "20";
    return date.substr(0, 6) + century + date.substr(6);
}

int codeValue(char code) {
    return code >= '0' && code <= '9' ? code - '0' : 0;
}

std::string_view purposeText(char code) {
    return textOf(kPurposes, code);
}

std::string_view listedPurposeText(char code) {
    return textOf(kListedPurposes, code);
}

std::string_view reportNoticeText(char code) {
    return textOf(kReportNotices, code);
}

std::string_view historyNoticeText(char code) {
    return textOf(kHistoryNotices, code);
}

std::string_view reportActionText(char code) {
    switch (code) {
        case '1':
            return "PERMIT OPEN";
        case '2':
            return "CLOSE PERMIT";
        case '3':
            return "ISSUE C OF O";
        default:
            return "NONE";
    }
}

std::string_view historyActionText(char code) {
    if (code == '3') return "C OF O ISSUED.  ";
    return printedActionText(code);
}

std::string_view printedActionText(char code) {
    return code == '2' ? kPermitClosed : std::string_view();
}

// "02" names the second inspector, at index 1. The test for at least 1 is needed because 0 would
// pass the size test and then index before the list.
std::string inspectorName(const std::vector<std::string>& inspectors, std::string_view number) {
    const std::int64_t n = roundHalfEven(numericValue(number));
    return n >= 1 && static_cast<std::size_t>(n) <= inspectors.size()
               ? inspectors[static_cast<std::size_t>(n - 1)]
               : std::string();
}

}  // namespace kv
