/*
 * Turns the inspection lines of permit histories into CSV rows, one row for each such line.
 * exportInspections writes the column names and passes the rows on as finished lines;
 * exportInspectionRows does the work beneath it, walking the selected permits, reading their
 * histories and giving the rows to a callback as separate fields. Both return the number of rows,
 * without the line of column names.
 */
#include "reports/inspection_export.h"

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "history/data_string.h"
#include "reports/csv.h"

namespace kv {
namespace {

std::string inspectionType(const DataString& data) {
    std::string type = std::string(purposeText(data.purpose())) +
                       std::string(listedPurposeText(data.secondPurpose()));
    // A second purpose after no first one stands alone.
    if (type.starts_with(", ")) type.erase(0, 2);
    return type;
}

// The action's words where the permit went by it: closed, or given its certificate (which an
// inspection with violations was refused).
std::string_view actionWords(const DataString& data) {
    // Action '2' gives its words whatever the violations; action '3' with 2 violations gives none,
    // and result then adds nothing for it.
    if (data.action() == '2') return "PERMIT CLOSED.";
    if (data.action() == '3' && codeValue(data.violations()) == 0) return "C OF O ISSUED.";
    return {};
}

std::string result(const DataString& data) {
    // With no violations, one correction, no notice and action '3' the text comes to "0
    // VIOLATION(S), 1 CORRECTION(S). C OF O ISSUED."
    std::string text = trim(numberText(codeValue(data.violations()))) + " VIOLATION(S), " +
                       trim(numberText(codeValue(data.corrections()))) + " CORRECTION(S).";
    for (const std::string& words :
         {trim(historyNoticeText(data.notice())), std::string(actionWords(data))}) {
        if (!words.empty()) text += " " + words;
    }
    return text;
}

}  // namespace

const std::vector<std::string>& inspectionExportColumns() {
    // The order here is the order of the fields in inspectionExportRows, and the two must change
    // together.
    static const std::vector<std::string> columns = {"PermitNum", "InspType", "Result",
                                                     "InspectedDate", "Inspector"};
    return columns;
}

std::vector<std::vector<std::string>> inspectionExportRows(
    std::string_view permitNum, const std::vector<HistoryEntry>& history,
    const std::vector<std::string>& inspectors) {
    std::vector<std::vector<std::string>> rows;
    for (const HistoryEntry& entry : history) {
        if (!entry.isInspectionLine()) continue;
        // Built only after the test above, since the key of a text line is no data string.
        const DataString data(entry.key);
        rows.push_back({std::string(permitNum), inspectionType(data), result(data),
                        isoDate(keyDateWithCentury(entry.key)),
                        csvText(inspectorName(inspectors, data.inspector()))});
    }
    return rows;
}

std::int64_t exportInspectionRows(const FileSystem& files, const RunState& state,
                                  const PermitFile& file, const ExportSelection& selection,
                                  const std::function<void(const std::vector<std::string>&)>& row) {
    std::int64_t written = 0;
    forEachExportedPermit(file, state.recordBase, selection, [&](const PermitRecord& record) {
        const std::int32_t number = permitNumberValue(record.permitNumber.view());
        const auto history = readHistory(files, state.historyFile(number));
        // A permit for which readHistory gives nothing adds no rows, and the walk goes on to the
        // next one.
        if (!history) return;
        for (const auto& fields : inspectionExportRows(csvText(record.permitNumber.str()) + "B",
                                                       *history, state.inspectors)) {
            row(fields);
            ++written;
        }
    });
    return written;
}

std::int64_t exportInspections(const FileSystem& files, const RunState& state,
                               const PermitFile& file, const ExportSelection& selection,
                               const std::function<void(std::string_view)>& write) {
    // Written before the permits are walked, so a selection without inspections still yields the
    // column names.
    write(csvLine(inspectionExportColumns()));
    return exportInspectionRows(
        files, state, file, selection,
        [&](const std::vector<std::string>& fields) { write(csvLine(fields)); });
}

}  // namespace kv
