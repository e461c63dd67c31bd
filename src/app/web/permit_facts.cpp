/*
 * Gathers what the public page shows of one permit: its record, the inspections made and those
 * scheduled. readPermitFacts() leads: it looks the permit up with permitOnFile() and gives up if
 * that finds none, then reads the history, the inspector list and the schedule, and has
 * inspectionRows() and scheduledInspections() turn their text into sorted rows. The files are read
 * one after another, so the parts can show slightly different moments.
 */
#include "app/web/permit_facts.h"

#include <algorithm>

#include "common/permit_numbers.h"
#include "common/quoted_lines.h"
#include "common/text.h"
#include "history/history_file.h"
#include "journal/lock_map.h"
#include "records/inspection_files.h"
#include "records/permit_file.h"
#include "reports/inspection_export.h"
#include "runtime/shared_values.h"
#include "runtime/start_up.h"

namespace kv::web {
namespace {

// The start of a schedule line's third field that marks a reinspection; the comparison is exact,
// blank at the end included.
constexpr std::string_view kReinspection = "Scheduled reinspection of violations for ";

// yyyy-mm-dd as mm-dd-yyyy.
std::string usDate(std::string_view iso) {
    // A text of another length, such as an empty date, is passed on unchanged, which also keeps
    // substr() within its range.
    if (iso.size() != 10) return std::string(iso);
    return std::string(iso.substr(5, 2)) + "-" + std::string(iso.substr(8, 2)) + "-" +
           std::string(iso.substr(0, 4));
}

// mm-dd-yyyy as yyyymmdd, for putting dates in order.
std::string dateOrder(std::string_view date) {
    // In this form text order is date order: 12-31-2023 becomes 20231231 and sorts before
    // 20240102, though "12" comes after "01" as written.
    if (date.size() != 10) return std::string(date);
    return std::string(date.substr(6, 4)) + std::string(date.substr(0, 2)) +
           std::string(date.substr(3, 2));
}

}  // namespace

std::optional<PermitRecord> permitOnFile(FileSystem& files, const RunState& settings,
                                         std::int32_t number) {
    // A number out of range is turned away before it is made into a slot of the permit file.
    if (number < settings.firstPermitNumber() || number > kHighestPermitNumber) return std::nullopt;
    const PermitFile permits(files, settings.dataFile(kPermitFile), PermitFile::Access::ReadOnly);
    PermitRecord record = permits.read(slotOf(number, settings.recordBase));
    // A slot can be read whether or not it holds a permit, so the record has to name the number
    // asked for; a blank one or another number counts as not on file.
    if (trim(record.permitNumber.view()).empty() ||
        permitNumberValue(record.permitNumber.view()) != number) {
        return std::nullopt;
    }
    return record;
}

std::vector<InspectionRow> inspectionRows(std::string_view historyText,
                                          const std::vector<std::string>& inspectors) {
    std::vector<HistoryEntry> history = parseHistory(historyText);
    // Of one day, the one written last comes first.
    std::reverse(history.begin(), history.end());
    // The permit number is passed as empty because its column, row[0], is not used below.
    std::vector<std::vector<std::string>> rows = inspectionExportRows("", history, inspectors);
    // The columns: PermitNum, InspType, Result, InspectedDate (yyyy-mm-dd), Inspector.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a[3] > b[3]; });
    std::vector<InspectionRow> inspections;
    inspections.reserve(rows.size());
    for (auto& row : rows) {
        inspections.push_back(
            {usDate(row[3]), std::move(row[1]), std::move(row[2]), std::move(row[4])});
    }
    return inspections;
}

std::vector<ScheduledInspection> scheduledInspections(std::string_view scheduleText,
                                                      std::int32_t number) {
    const std::string five = fiveDigits(number);
    std::vector<ScheduledInspection> scheduled;
    for (const std::string_view line : splitLines(scheduleText)) {
        // Most lines are another permit's: only a line that holds the five digits is read.
        if (line.find(five) == std::string_view::npos) continue;
        const std::vector<std::string> fields = quotedFields(line);
        // The digits may have been found anywhere in the line; the permit's own field has to start
        // with them. The size test comes first because fields 1 and 2 are read.
        if (fields.size() < 3 || !fields[1].starts_with(five)) continue;
        scheduled.push_back({fields[0], fields[2].starts_with(kReinspection)});
    }
    // The earliest due date comes first, and calls for the same day keep the order of the file.
    std::stable_sort(scheduled.begin(), scheduled.end(), [](const auto& a, const auto& b) {
        return dateOrder(a.due) < dateOrder(b.due);
    });
    return scheduled;
}

std::optional<PermitFacts> readPermitFacts(WebData& data, FileSystem& files, std::int32_t number) {
    const RunState& settings = data.settings();
    std::optional<PermitRecord> record = permitOnFile(files, settings, number);
    if (!record) return std::nullopt;
    PermitFacts facts{*record, {}, {}};
    NamedLocks& locks = data.locks();
    // No history leaves the inspections empty, and the inspector list is then not read at all.
    const auto history =
        readUnderLock(locks, historyLock(number), files, settings.historyFile(number));
    if (history) {
        const auto list = readUnderLock(locks, *fileLock(kInspectorList), files,
                                        settings.dataFile(kInspectorList));
        // A missing inspector list is read as an empty one, so the inspections are still shown.
        facts.inspections = inspectionRows(*history, inspectorNames(list.value_or("")));
    }
    const auto schedule =
        readUnderLock(locks, *fileLock(kScheduleFile), files, settings.dataFile(kScheduleFile));
    if (schedule) facts.scheduled = scheduledInspections(*schedule, number);
    return facts;
}

}  // namespace kv::web
