#include "app/config/setting_items.h"

namespace kv {

const std::array<SettingItem, kSettingCount>& settingItems() {
    static const std::array<SettingItem, kSettingCount> kItems = {{
        {'A', "FIRST PERMIT NUMBER", "THE NUMBER OF THE FIRST PERMIT OF THE FILE: 1 TO 99999.", 5},
        {'B', "NORMAL SEARCH RANGE", "HOW FAR BELOW THE HIGHEST PERMIT A SEARCH LOOKS: 1 TO 99999.",
         5},
        {'C', "PRINTER RESOURCE FILE",
         "ASCII.PRS FOR A PLAIN PRINTER, OR A PRINTER FILE OF THE DATA DIRECTORY.", 40},
        {'D', "LEFT MARGIN OF PRINTOUTS", "BLANKS IN FRONT OF EVERY PRINTED LINE: 0 TO 40.", 2},
        {'E', "SCREEN COLOURS", "COLOR, OR MONOCHROME FOR A SCREEN WITHOUT COLOURS.", 10},
        {'F', "DATA DRIVE", "THE DRIVE OF THE DATA DIRECTORY: A LETTER AND A COLON, AS C:.", 2},
        {'G', "DATA PATH",
         "THE DATA DIRECTORY ON THAT DRIVE, A BACKSLASH AT BOTH ENDS, AS \\PERMITS\\.", 78},
        {'H', "INSPECTION HISTORY FOLDER",
         "THE FOLDER OF THE INSPECTION HISTORIES IN THE DATA DIRECTORY, AS INSPECT.FIL\\.", 40},
        {'I', "JURISDICTION TITLE", "THE NAME ON THE MAIN MENU AND ON EVERY PERMIT: 78 AT MOST.",
         78},
        {'J', "DEFAULT CITY", "THE CITY OFFERED FOR THE OWNER OF A NEW PERMIT.", 24},
        {'K', "DEFAULT STATE", "THE STATE OFFERED FOR A NEW PERMIT: TWO LETTERS.", 2},
        {'L', "DEFAULT ZIP", "THE ZIP CODE OFFERED FOR A NEW PERMIT.", 10},
    }};
    return kItems;
}

namespace {

// The field of an item, for a Configuration or a const one.
template <class Config>
auto textOf(Config& c, std::size_t item) -> decltype(&c.printerFileName) {
    switch (item) {
        case 2:
            return &c.printerFileName;
        case 4:
            return &c.colorScheme;
        case 5:
            return &c.dataDrive;
        case 6:
            return &c.dataPath;
        case 7:
            return &c.historyPrefix;
        case 8:
            return &c.jurisdictionTitle;
        case 9:
            return &c.defaultCity;
        case 10:
            return &c.defaultState;
        case 11:
            return &c.defaultZip;
        default:
            return nullptr;
    }
}

template <class Config>
auto numberOf(Config& c, std::size_t item) -> decltype(&c.firstPermitNumber) {
    switch (item) {
        case 0:
            return &c.firstPermitNumber;
        case 1:
            return &c.normalRangeSize;
        case 3:
            return &c.leftMarginWidth;
        default:
            return nullptr;
    }
}

}  // namespace

std::string itemText(const Configuration& settings, std::size_t item) {
    if (const std::int32_t* number = numberOf(settings, item)) return std::to_string(*number);
    return *textOf(settings, item);
}

void setItem(Configuration& settings, std::size_t item, const std::string& value) {
    if (std::int32_t* number = numberOf(settings, item)) {
        *number = std::stoi(value);
    } else {
        *textOf(settings, item) = value;
    }
}

}  // namespace kv
