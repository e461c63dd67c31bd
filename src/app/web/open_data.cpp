/*
 * Builds the downloadable datasets and keeps each in memory until it is too old. makeDataset()
 * runs a whole export into one string; an OpenData holds one Refreshed slot per dataset, whose
 * maker calls makeDataset() and notes the time, and get() hands out the bytes of that slot. The
 * slots are found by the enum's value, so the values of Dataset and the size of made_ have to
 * change together.
 */
#include "app/web/open_data.h"

#include <nlohmann/json.hpp>

#include "app/start_settings.h"
#include "app/web/web_data.h"
#include "records/permit_file.h"
#include "reports/csv.h"
#include "reports/inspection_export.h"
#include "reports/permit_export.h"
#include "runtime/shared_values.h"
#include "runtime/start_up.h"

namespace kv::web {
namespace {

// One object of the rows' columns, in their order.
std::string jsonObject(const std::vector<std::string>& columns,
                       const std::vector<std::string>& row) {
    // ordered_json keeps the columns in the order they are added; the library's plain json type
    // would sort them by name.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < columns.size() && i < row.size(); ++i) object[columns[i]] = row[i];
    // The values have to be valid UTF-8 by now, since dump() throws on a string that is not.
    return object.dump();
}

}  // namespace

std::string_view datasetType(Dataset dataset) {
    return dataset == Dataset::PermitsJson ? "application/json" : "text/csv; charset=utf-8";
}

std::string makeDataset(Dataset dataset, FileSystem& files, const RunState& settings) {
    const PermitFile permits(files, settings.dataFile(kPermitFile), PermitFile::Access::ReadOnly);
    // The span is given from the highest number issued down to the first, and the second member
    // stays empty.
    const ExportSelection every{
        {highestPermitIssued(files, settings, permits), settings.firstPermitNumber()}, {}};
    std::string bytes;
    const auto write = [&bytes](std::string_view text) { bytes += text; };
    switch (dataset) {
        case Dataset::PermitsCsv:
            exportPermits(files, settings, permits, every, ExportAudience::Public, write);
            break;
        case Dataset::PermitsJson: {
            const std::vector<std::string> columns = permitExportColumns(ExportAudience::Public);
            // One object a line, so that a download can be read line by line too.
            std::string_view before = "[\n";
            // The opening bracket is written together with the first row, so bytes still being
            // empty afterwards means that there was no row. Two rows give "[", two lines of
            // objects with a comma after the first, and "]"; no row gives "[]".
            exportPermitRows(files, settings, permits, every, ExportAudience::Public,
                             [&](const std::vector<std::string>& row) {
                                 bytes.append(before);
                                 bytes.append(jsonObject(columns, row));
                                 before = ",\n";
                             });
            bytes.append(bytes.empty() ? "[]\n" : "\n]\n");
            break;
        }
        case Dataset::InspectionsCsv: {
            // settings is const, so the names go into a copy. They are read anew at each making;
            // without a list on disk the copy keeps the names that settings came with.
            RunState withInspectors = settings;
            if (files.exists(settings.dataFile(kInspectorList))) {
                withInspectors.inspectors =
                    inspectorNames(files.readAll(settings.dataFile(kInspectorList)));
            }
            exportInspections(files, withInspectors, permits, every, write);
            break;
        }
    }
    return bytes;
}

OpenData::OpenData(WebData& data, std::chrono::seconds maxAge, Now now)
    : data_(data), maxAge_(maxAge), now_(std::move(now)) {
    for (const Dataset dataset :
         {Dataset::PermitsCsv, Dataset::PermitsJson, Dataset::InspectionsCsv}) {
        made_[static_cast<std::size_t>(dataset)] = std::make_unique<Refreshed<Made>>(
            [this, dataset] {
                // The time is taken before the export starts, so the age counts from the oldest
                // data the export can hold and not from the end of a long run.
                const auto at = now_();
                return std::make_shared<const Made>(
                    Made{makeDataset(dataset, data_.files(), data_.settings()), at});
            },
            std::chrono::milliseconds(0));
    }
}

std::shared_ptr<const std::string> OpenData::get(Dataset dataset) {
    // The test that tells whether the known dataset is still fresh enough. An age equal to maxAge_
    // already counts as too old.
    const std::shared_ptr<const Made> made = made_[static_cast<std::size_t>(dataset)]->get(
        [&](const Made& known) { return now_() - known.at < maxAge_; });
    // The bytes, kept alive by the whole they belong to.
    return {made, &made->bytes};
}

}  // namespace kv::web
