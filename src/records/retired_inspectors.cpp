/*
 * The mark is matched exactly at the end, so marking a name twice changes nothing.
 */
#include "records/retired_inspectors.h"

namespace kv {

bool isRetiredName(std::string_view name) {
    return name.ends_with(kRetiredMark);
}

std::string retiredName(std::string_view name) {
    return isRetiredName(name) ? std::string(name) : std::string(name) + std::string(kRetiredMark);
}

}  // namespace kv
