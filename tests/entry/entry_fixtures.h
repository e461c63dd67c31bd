#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/screen_rows.h"

// Key scripts that answer the pages of a new permit.
namespace kv::test {

// A key script put together from its parts.
inline std::string script(std::initializer_list<std::string_view> parts) {
    std::string keys;
    for (const std::string_view part : parts) keys += part;
    return keys;
}

// A value padded with blanks to a field width.
inline std::string field(std::string_view value, std::size_t width) {
    std::string padded(value);
    padded.resize(width, ' ');
    return padded;
}

// Page 1 after the permit number: a property number (the one field that must not be blank), a
// valid census code, everything else by its default.
inline constexpr std::string_view kSiteAfterNumber =
    "P-1<Enter>"
    "<Enter><Enter><Enter><Enter><Enter><Enter>"
    "101001<Enter>"
    "<Enter><Enter>";

inline constexpr std::string_view kOwnerPage =
    "ann<Enter>lee<Enter>9 oak road<Enter><Enter><Enter><Enter>";

inline constexpr std::string_view kApplicantSameAsOwner = "<Enter>";

inline constexpr std::string_view kFeesPageDefaults =
    "<Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>";

inline constexpr std::string_view kRemarksDefaults = "<Enter><Enter>";

// From the main menu's E through the completion screen to the review page, the permit number
// given as typed keys.
inline std::string wholePermit(std::string_view permitNumberKeys = "<Enter>") {
    return "E" + std::string(permitNumberKeys) + std::string(kSiteAfterNumber) +
           std::string(kOwnerPage) + std::string(kApplicantSameAsOwner) +
           std::string(kFeesPageDefaults) + std::string(kRemarksDefaults) + " ";
}

}  // namespace kv::test
