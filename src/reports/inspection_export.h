#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_file.h"
#include "platform/files.h"
#include "records/permit_file.h"
#include "reports/permit_export.h"
#include "runtime/run_state.h"

// The inspections of the exported permits as open data, in the columns of the inspections
// dataset of the building permits standard: one row per inspection result of a permit's history
// file, with the codes of its data string in the words of the printed history. The calls, the
// scheduled calls and the notes of the history are no inspections and give no row.
namespace kv {

// PermitNum, InspType, Result, InspectedDate, Inspector.
const std::vector<std::string>& inspectionExportColumns();

// The rows of one permit's history, in its order, as UTF-8: the permit number as the permits
// file writes it; the purpose and the second purpose ("SITE INSP., ROUGH INSP."); the
// violations and corrections, the correction notice and what the inspection did to the permit
// ("1 VIOLATION(S), 1 CORRECTION(S). CORRECTION NOTICE LEFT ON SITE. PERMIT CLOSED.", with
// "C OF O ISSUED." for a certificate given, none for one refused); the date, yyyy-mm-dd; and the
// inspector's name from the list (empty for a number the list does not hold). Only lines whose
// key is a whole data string are inspection results. Pure.
std::vector<std::vector<std::string>> inspectionExportRows(
    std::string_view permitNum, const std::vector<HistoryEntry>& history,
    const std::vector<std::string>& inspectors);

// The rows of the inspections of the selected permits (those the permits file of the same
// selection holds), permit by permit from the highest number down. Returns the number of rows.
std::int64_t exportInspectionRows(const FileSystem& files, const RunState& state,
                                  const PermitFile& file, const ExportSelection& selection,
                                  const std::function<void(const std::vector<std::string>&)>& row);

// The same as CSV: the header line, then one line per inspection, through write.
std::int64_t exportInspections(const FileSystem& files, const RunState& state,
                               const PermitFile& file, const ExportSelection& selection,
                               const std::function<void(std::string_view)>& write);

}  // namespace kv
