#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/screen.h"

// KIVARO61.cfg: twelve items, written by the settings program and only read here.
namespace kv {

inline constexpr std::string_view kConfigurationFile = "KIVARO61.cfg";
inline constexpr std::string_view kPlainPrinter = "ASCII.PRS";

struct Configuration {
    std::int32_t firstPermitNumber = 0;  // 1
    std::int32_t normalRangeSize = 0;    // 2
    std::string printerFileName;         // 3: "ASCII.PRS" = plain printer
    std::int32_t leftMarginWidth = 0;    // 4: blanks in front of printed lines
    std::string colorScheme;             // 5: "MONOCHROME" in any case = monochrome
    std::string dataDrive;               // 6: "C:"
    std::string dataPath;                // 7: "\DATA\" with leading and trailing backslash
    std::string historyPrefix;           // 8: normally "inspect.fil\"
    std::string jurisdictionTitle;       // 9
    std::string defaultCity;             // 10
    std::string defaultState;            // 11
    std::string defaultZip;              // 12

    bool monochrome() const;
    ColourScheme scheme() const {
        return monochrome() ? ColourScheme::Monochrome : ColourScheme::Colour;
    }
    bool operator==(const Configuration&) const = default;
};

// The twelve items in order; more items are ignored. Empty when there are fewer than twelve,
// when a number item is not a whole number in its range (the first permit number and the range
// size 0 to 99999, the margin 0 to 32767), or when the printer resource file is not a plain
// name: the program cannot run on such a file. Pure: the fuzzer calls it.
std::optional<Configuration> parseConfiguration(std::string_view bytes);

// A name of one entry of the folder it is looked up in: not empty, not "." or "..", and without
// a backslash, a slash or a drive colon, so that it cannot lead out of that folder.
bool plainName(std::string_view name);

}  // namespace kv
