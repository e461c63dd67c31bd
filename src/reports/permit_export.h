#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_file.h"
#include "platform/files.h"
#include "records/permit_file.h"
#include "records/permit_record.h"
#include "reports/report_ranges.h"
#include "runtime/configuration.h"
#include "runtime/run_state.h"

// The permit file as open data: one CSV row per permit, the columns of the building permits
// open-data standard first, with the values it allows, then the system's own fields. These are
// the functions every program that gives the permits out uses: the report menu's export, the
// export command and whatever serves the files.
namespace kv {

// Who a permits file is for: the office, with every column, or the public, without what names
// private persons, so that a city can publish the file as it stands. The public file leaves out
// OwnerName and ApplicantName, and its Description is the permit sentence alone, without the
// remarks, which are free text that may name anyone. The site address, the property number and
// the legal description stay: they say where the work is, as the permit posted on the site does.
// The owner's and the applicant's own addresses are in neither file.
enum class ExportAudience { Office, Public };

// The column names, in order.
std::vector<std::string> permitExportColumns(ExportAudience audience);

// True for a slot that holds a permit: a never-written or deleted slot has no permit number.
bool holdsPermit(const PermitRecord& record);

// The date, yyyy-mm-dd, that a permit of status 2 (finaled) or 3 (occupancy) was completed: that
// of the last inspection of its history that closed the permit (action 2) or gave its
// certificate (action 3 with no violations; with violations the certificate was refused and the
// permit stayed open). Empty for every other status, and when no inspection did it (a status
// changed by the permit edit).
std::string completedDate(const PermitRecord& record,
                          const std::optional<std::vector<HistoryEntry>>& history);

// The row of one permit, its fields in the order of permitExportColumns(audience), as UTF-8.
// The city, state and ZIP code are the jurisdiction's own from the configuration.
std::vector<std::string> permitExportRow(const PermitRecord& record, const Configuration& config,
                                         std::string_view completed, ExportAudience audience);

// mm-dd-yyyy as yyyy-mm-dd; empty for a text that is no such date.
std::string isoDate(std::string_view date);

// The permits an export gives out: those of the range (from its highest number down) issued in
// the period (every permit when there is none).
struct ExportSelection {
    PermitRange range;
    std::optional<Period> period;
};

// Calls visit with each permit of the selection, as they are read.
void forEachExportedPermit(const PermitFile& file, std::int32_t recordBase,
                           const ExportSelection& selection,
                           const std::function<void(const PermitRecord&)>& visit);

// The rows of the selected permits, as they are read; the history file of a finaled permit is
// read for its completion date. Returns the number of permits.
std::int64_t exportPermitRows(const FileSystem& files, const RunState& state,
                              const PermitFile& file, const ExportSelection& selection,
                              ExportAudience audience,
                              const std::function<void(const std::vector<std::string>&)>& row);

// The same as CSV: the header line, then one line per permit, through write.
std::int64_t exportPermits(const FileSystem& files, const RunState& state, const PermitFile& file,
                           const ExportSelection& selection, ExportAudience audience,
                           const std::function<void(std::string_view)>& write);

}  // namespace kv
