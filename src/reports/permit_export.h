#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/permit_file.h"
#include "records/permit_record.h"
#include "reports/report_ranges.h"
#include "runtime/configuration.h"

// The permit file as open data: one CSV row per permit, the columns of the building permits
// open-data standard first, with the values it allows, then the system's own fields.
namespace kv {

// The column names, in order.
const std::vector<std::string>& permitExportColumns();

// True for a slot that holds a permit: a never-written or deleted slot has no permit number.
bool holdsPermit(const PermitRecord& record);

// The row of one permit, its fields in the order of permitExportColumns(), as UTF-8. The city,
// state and ZIP code are the jurisdiction's own from the configuration.
std::vector<std::string> permitExportRow(const PermitRecord& record, const Configuration& config);

// mm-dd-yyyy as yyyy-mm-dd; empty for a text that is no such date.
std::string isoDate(std::string_view date);

// Writes the header line and one line per permit of the range (from its highest number down)
// issued in the period (every permit when there is none) through write, as they are read.
// Returns the number of permits written.
std::int64_t exportPermits(const PermitFile& file, std::int32_t recordBase,
                           const PermitRange& range, const std::optional<Period>& period,
                           const Configuration& config,
                           const std::function<void(std::string_view)>& write);

}  // namespace kv
