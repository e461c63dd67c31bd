/*
 * Ties an item number, 0 to 11, to what the clerk sees and to the member of Configuration behind
 * it. Two tables in the same order do this: one holds letters and texts, the other pointers to
 * members. itemText and setItem use the second to turn an item into text and back, so callers need
 * not know which items are numbers.
 */
#include "app/config/setting_items.h"

#include <variant>

namespace kv {

// Built on the first call and shared from then on, so references to its entries stay valid.
// Position counts: kFields and the switch in checkItem go by the same numbers.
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

// The field of the configuration that each item is, in the order of the items.
using Field = std::variant<std::int32_t Configuration::*, std::string Configuration::*>;
const std::array<Field, kSettingCount> kFields = {
    &Configuration::firstPermitNumber, &Configuration::normalRangeSize,
    &Configuration::printerFileName,   &Configuration::leftMarginWidth,
    &Configuration::colorScheme,       &Configuration::dataDrive,
    &Configuration::dataPath,          &Configuration::historyPrefix,
    &Configuration::jurisdictionTitle, &Configuration::defaultCity,
    &Configuration::defaultState,      &Configuration::defaultZip,
};

}  // namespace

// get_if gives null for a text item. For a number, the first star belongs to the member access and
// the second reads the member pointer: item 3 with a margin of 10 gives "10".
std::string itemText(const Configuration& settings, std::size_t item) {
    if (const auto* number = std::get_if<std::int32_t Configuration::*>(&kFields[item])) {
        return std::to_string(settings.**number);
    }
    return settings.*std::get<std::string Configuration::*>(kFields[item]);
}

// std::stoi throws on text that does not begin with a number, hence the need for a checked value.
void setItem(Configuration& settings, std::size_t item, const std::string& value) {
    if (const auto* number = std::get_if<std::int32_t Configuration::*>(&kFields[item])) {
        settings.** number = std::stoi(value);
    } else {
        settings.*std::get<std::string Configuration::*>(kFields[item]) = value;
    }
}

}  // namespace kv
