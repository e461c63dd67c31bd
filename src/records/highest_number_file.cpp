/*
 * Converts the highest permit number to and from its file text, and finds it again from the permit
 * file's own slots.
 */
#include "records/highest_number_file.h"

#include <algorithm>

#include "common/items.h"
#include "common/numeric.h"
#include "common/text.h"

namespace kv {

std::optional<std::int32_t> parseHighestNumber(std::string_view contents, std::int32_t recordBase) {
    const auto items = readItems(contents);
    if (items.empty()) return std::nullopt;
    const std::string& item = items.front();
    if (!allDigits(item)) return std::nullopt;
    // For "000" the search finds nothing and min turns its result into the item's size, which
    // gives 0. Leading zeros do not count towards the five digits, and that limit keeps stoi
    // within range.
    const std::size_t lead = std::min(item.find_first_not_of('0'), item.size());
    if (item.size() - lead > 5) return std::nullopt;
    const std::int32_t n = lead == item.size() ? 0 : std::stoi(item.substr(lead));
    if (n < recordBase) return std::nullopt;
    return n;
}

std::string highestNumberText(std::int32_t n) {
    return std::to_string(n) + "\r\n";
}

std::int32_t highestPermitOnFile(const PermitFile& permits, std::int32_t recordBase) {
    const std::int32_t top = std::min(permits.lastSlot(), slotOf(kHighestPermitNumber, recordBase));
    std::int32_t highest = recordBase;
    permits.scanDown(
        top, 1,
        [&](std::int32_t slot, const PermitRecord& record) {
            return numericValue(record.permitNumber.view()) == recordBase + slot;
        },
        [&](std::int32_t slot, const PermitRecord&) {
            // Slots are visited downwards, so the first match is the highest and ends the scan:
            // slot 49 with base 1000 gives 1049.
            highest = recordBase + slot;
            return false;
        });
    return highest;
}

}  // namespace kv
