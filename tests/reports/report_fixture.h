#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/permit_record.h"
#include "support/data_dir.h"
#include "support/replay_run.h"

// Data directories, key scripts and printed-line helpers shared by the report tests. Expected
// printouts are written out by hand in the tests; these helpers only spell the pieces.
namespace kv::test {

inline constexpr std::string_view CRLF = "\r\n";
inline std::string B(std::size_t n) {
    return std::string(n, ' ');
}
// A printed line with the tests' margin of 10 blanks.
inline std::string L(std::string_view text) {
    return B(10) + std::string(text) + std::string(CRLF);
}
// A number as printed next to text: a blank, the digits, a blank.
inline std::string N(long long value) {
    return " " + std::to_string(value) + " ";
}

// The configuration of the report tests: every printer line marked "<n>", so that each control
// string shows where it is sent.
ConfigValues markedPrinter();
// The marks of printer lines 2, 3 and 1 and of the headings.
inline const std::string kOpening = "<2><3><1>";
inline const std::string kOn = "<12>";
inline const std::string kOff = "<13>";

// The sample permit renumbered, with a census code, a value and an issue date.
PermitRecord permit(std::int32_t number, std::string_view censusCode, std::string_view value,
                    std::string_view dateIssued = "12-15-2026");

// Stores the permits in their slots and sets the highest permit number.
void storeIssued(const DataDir& dir, std::int32_t highest,
                 const std::vector<PermitRecord>& permits);

// Permits 1000 on, count of them, each a private single-family house of $1,000 issued on
// 12-15-2026, written into BUILDING.DBF at once, and the highest permit number set.
void storeHouses(const DataDir& dir, int count);

// Main menu R, then the report key and, for the census report, Y to its introduction; the two
// dates; Enter at both permit prompts.
std::string censusKeys(std::string_view from, std::string_view through);
std::string summaryKeys(std::string_view from, std::string_view through);

// The printout cut after every form feed (each piece ending with it); a last piece without one
// is kept too.
std::vector<std::string> pages(const std::string& printed);

// Each line of the text, ending with its line feed.
std::vector<std::string> lines(const std::string& text);

// Compares two printouts line by line and names the first line that differs.
::testing::AssertionResult samePrintout(const std::string& actual, const std::string& expected);

}  // namespace kv::test
