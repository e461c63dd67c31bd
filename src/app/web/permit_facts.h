#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/web/web_data.h"
#include "records/permit_record.h"

// What the public may know of a permit, read from the files as they stand: the record, its
// inspections and the inspections scheduled for it. Nothing of the calls' phone numbers and
// comments, the notes or the inspectors' notes is read out.
namespace kv::web {

// An inspection of the history file, in the words of the printed history, as UTF-8.
struct InspectionRow {
    std::string date;  // mm-dd-yyyy
    std::string what;  // "SITE INSP., ROUGH INSP."
    std::string result;
    std::string inspector;
};

// A call kept in schedule.fil for a later day.
struct ScheduledInspection {
    std::string due;            // mm-dd-yyyy
    bool reinspection = false;  // of violations, as an inspector asked for it
};

struct PermitFacts {
    PermitRecord record;
    std::vector<InspectionRow> inspections;      // newest first
    std::vector<ScheduledInspection> scheduled;  // soonest first
};

// The permit whose number's slot holds it (its stored number being its own), read under the
// slot's shared lock; nothing for a number outside firstPermitNumber..99999, a slot never
// written or deleted, or one holding another number.
std::optional<PermitRecord> permitOnFile(FileSystem& files, const RunState& settings,
                                         std::int32_t number);

// The permit with its inspections and scheduled inspections; nothing when it is not on file.
std::optional<PermitFacts> readPermitFacts(WebData& data, FileSystem& files, std::int32_t number);

// The inspections of a history file's text, newest first (by the inspection's date; of one day,
// the one written last first), with the inspectors' names of the list. Pure.
std::vector<InspectionRow> inspectionRows(std::string_view historyText,
                                          const std::vector<std::string>& inspectors);

// The calls of a schedule file's text kept for the permit, soonest first. Pure.
std::vector<ScheduledInspection> scheduledInspections(std::string_view scheduleText,
                                                      std::int32_t number);

}  // namespace kv::web
