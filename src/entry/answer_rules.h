#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The rules that the new-permit pages apply to the answers of editField. Pure: text in,
// verdict or stored text out.
namespace kv {

// The number offered for a new permit: one above the highest, right-aligned in five ("  124"),
// and written in full when it has more digits ("100000", which is out of range when taken).
std::string defaultPermitNumber(std::int32_t highestPermitNumber);

// The permit number as stored: blanks at both ends removed, "0000" put in front, the rightmost
// five characters kept ("124" -> "00124", blanks -> "0000").
std::string normalisedPermitNumber(std::string_view answer);

enum class PermitNumberVerdict { Free, OutOfRange, InUse };

// Judges a permit number as typed, the whole answer. Blanks at both ends aside it must be
// digits only, whose value is a number from 1 to 99999 above recordBase; anything else (a sign,
// an exponent, a fraction, more than five digits of value) is out of range. storedNumberAt
// gives the permitNumber held in a slot, and the number is in use when the one in its own slot
// has the same value. A slot never written, deleted or holding another number is free.
PermitNumberVerdict permitNumberVerdict(
    std::string_view answer, std::int32_t recordBase,
    const std::function<std::string(std::int32_t slot)>& storedNumberAt);

// The building area as stored (before it is right-justified): commas skipped, "." ends it,
// every other character kept. Nothing is refused.
std::string areaDigits(std::string_view answer);

// The date issued, mm-dd-yyyy: the month (characters 1-2) 1 to 12, the day (4-5) 1 to 31, the
// year (7-10) 1970 to 2099, each by its numericValue; the day is not checked against the
// month. Accepted dates come back with "-" as characters 3 and 6 (03/04/1997 -> 03-04-1997).
std::optional<std::string> dateRule(std::string_view answer);

// The census code: six characters, a listed census line of three, the ownership digit "0" or
// "1", and two digits of unit count.
bool censusCodeRule(std::string_view code);

// The type of improvement: its numericValue from 1 to 10.
bool improvementTypeRule(std::string_view answer);

// The permit status: one digit "1" to "9".
bool permitStatusRule(std::string_view answer);

}  // namespace kv
