#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/calendar.h"
#include "history/history_file.h"
#include "records/permit_record.h"

// The open permits about to lapse: those whose last inspection, or their issue when they had
// none, lies more than a number of days before today. Pure: records and history lines in, the
// list, its lines and its CSV out.
namespace kv {

struct LapsingPermit {
    std::int32_t number = 0;     // the stored permit number's value
    std::string permitNumber;    // as stored, five characters
    std::string owner;           // first and last name, as stored
    std::string address;         // street number and name, as stored
    std::string issued;          // dateIssued, as stored
    std::string lastInspected;   // mm-dd-yyyy; empty when the permit had no inspection
    std::string kind;            // of that inspection, as the printed history names it
    DayNumber since = 0;         // the day the days are counted from
    std::int32_t daysSince = 0;  // from then to today
};

// A permit of status 1.
bool isOpenPermit(const PermitRecord& permit);

// The open permit with its history file's lines (none without a file) as the list holds it
// when more than days have gone by since its latest inspection line (by the date of its key;
// of two on one day the later line), or since its issue when it has none; nothing otherwise,
// and nothing when that day is not a calendar date. Calls, scheduled calls and notes are not
// inspections.
std::optional<LapsingPermit> lapsingPermit(const PermitRecord& permit,
                                           const std::vector<HistoryEntry>& history,
                                           DayNumber today, std::int32_t days);

// Oldest first; of one day, the lower permit number first.
void sortOldestFirst(std::vector<LapsingPermit>& permits);

// "PERMITS ABOUT TO LAPSE - NO INSPECTION FOR MORE THAN 180 DAYS"
std::string lapsingTitle(std::int32_t days);
// "END OF LIST - 3 PERMIT(S)"
std::string lapsingCountLine(std::size_t count);

// The two lines of the column headings, and the two lines of a permit under them: its number,
// owner and site address; then its issue date, the date and kind of its last inspection
// ("NONE" without one) and the days since. Columns count from 1, on screen and after the
// margin on paper; stored bytes are kept as they are.
std::array<std::string, 2> lapsingHeadings();
std::array<std::string, 2> lapsingLines(const LapsingPermit& permit);

// LAPSING.CSV: its header line and one line per permit in the list's order, in the export's
// conventions (UTF-8, dates as yyyy-mm-dd, the permit number with its "B").
std::string lapsingCsv(const std::vector<LapsingPermit>& permits);

}  // namespace kv
