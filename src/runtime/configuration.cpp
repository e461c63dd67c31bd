#include "runtime/configuration.h"

#include <vector>

#include "common/items.h"
#include "common/numeric.h"
#include "common/text.h"
#include "platform/item_answer.h"
#include "records/permit_file.h"

namespace kv {
namespace {

constexpr std::size_t kItems = 12;

std::optional<std::int32_t> wholeNumber(const std::string& item, std::int64_t low,
                                        std::int64_t high) {
    if (trim(item).empty()) return std::nullopt;
    const auto value = parseNumberAnswer(item);
    if (!value) return std::nullopt;
    const std::int64_t whole = roundHalfEven(*value);
    if (whole < low || whole > high) return std::nullopt;
    return static_cast<std::int32_t>(whole);
}

}  // namespace

bool Configuration::monochrome() const {
    return upper(colorScheme) == "MONOCHROME";
}

bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("\\/:") == std::string_view::npos;
}

std::optional<Configuration> parseConfiguration(std::string_view bytes) {
    const std::vector<std::string> items = readItems(bytes);
    if (items.size() < kItems) return std::nullopt;
    // The range is counted in permit numbers, which have at most five digits.
    const auto first = wholeNumber(items[0], 0, kHighestPermitNumber);
    const auto range = wholeNumber(items[1], 0, kHighestPermitNumber);
    const auto margin = wholeNumber(items[3], 0, 32767);
    // The printer lines are read from the data directory and sent to the printer: a name that
    // leads elsewhere would print any file the program can read.
    if (!first || !range || !margin || !plainName(items[2])) return std::nullopt;
    Configuration config;
    config.firstPermitNumber = *first;
    config.normalRangeSize = *range;
    config.printerFileName = items[2];
    config.leftMarginWidth = *margin;
    config.colorScheme = items[4];
    config.dataDrive = items[5];
    config.dataPath = items[6];
    config.historyPrefix = items[7];
    config.jurisdictionTitle = items[8];
    config.defaultCity = items[9];
    config.defaultState = items[10];
    config.defaultZip = items[11];
    return config;
}

}  // namespace kv
