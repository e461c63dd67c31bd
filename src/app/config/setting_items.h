#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/configuration.h"

// The twelve items of KIVARO61.cfg as the settings program shows and edits them, in the order
// of the file, with the letter that chooses each.
namespace kv {

inline constexpr std::size_t kSettingCount = 12;

struct SettingItem {
    char letter;
    std::string_view label;        // its meaning, in the list
    std::string_view explanation;  // what it takes, while it is edited
    int width;                     // of its edit field
};

const std::array<SettingItem, kSettingCount>& settingItems();

// The item's value as text (numbers in decimal).
std::string itemText(const Configuration& settings, std::size_t item);
// Pre: value has passed the item's check (a number item holds a whole number in range).
void setItem(Configuration& settings, std::size_t item, const std::string& value);

}  // namespace kv
