/*
 * Decides which permits have gone too long without an inspection and words them for screen, paper
 * and CSV. lapsingPermit() counts from the day found by lastInspection(), or else from the issue
 * date, and copies what the list needs into a LapsingPermit; sorting and layout then work from
 * that alone. Headings and permit lines use the same column constants, so a column moved in one
 * moves in the other.
 */
#include "reports/lapsing_permits.h"

#include <algorithm>
#include <tuple>

#include "common/list_line.h"
#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "history/data_string.h"
#include "reports/csv.h"
#include "reports/permit_export.h"

namespace kv {
namespace {

// Where the columns of a listed permit start.
constexpr int kOwnerColumn = 9;
constexpr int kAddressColumn = 41;
constexpr int kIssuedColumn = 9;
constexpr int kLastColumn = 21;
constexpr int kKindColumn = 33;
constexpr int kDaysColumn = 58;
constexpr std::size_t kDaysWidth = 5;

struct LastInspection {
    DayNumber day;
    std::string date;
    std::string kind;
};

// Reads the whole history, since the latest date need not stand on the last line. Lines whose key
// gives no calendar date are passed over; nothing comes back when no line qualifies.
std::optional<LastInspection> lastInspection(const std::vector<HistoryEntry>& history) {
    std::optional<LastInspection> last;
    for (const HistoryEntry& entry : history) {
        if (!entry.isInspectionLine()) continue;
        std::string date = keyDateWithCentury(entry.key);
        const std::optional<Date> day = dateOfText(date);
        if (!day) continue;
        // Only an earlier day is skipped. An equal day goes on and replaces last, so of two
        // inspections on one day the later line wins.
        if (last && dayNumber(*day) < last->day) continue;
        const DataString data(entry.key);
        last = LastInspection{dayNumber(*day), std::move(date),
                              std::string(purposeText(data.purpose())) +
                                  std::string(listedPurposeText(data.secondPurpose()))};
    }
    return last;
}

}  // namespace

bool isOpenPermit(const PermitRecord& permit) {
    return permit.permitStatus.front() == '1';
}

// The status is not tested here, so the caller filters with isOpenPermit() first. A dated
// inspection, however old, takes precedence over the issue date.
std::optional<LapsingPermit> lapsingPermit(const PermitRecord& permit,
                                           const std::vector<HistoryEntry>& history,
                                           DayNumber today, std::int32_t days) {
    LapsingPermit listed;
    if (const auto last = lastInspection(history)) {
        listed.since = last->day;
        listed.lastInspected = last->date;
        listed.kind = last->kind;
    } else if (const auto issued = dateOfText(permit.dateIssued.view())) {
        listed.since = dayNumber(*issued);
    } else {
        return std::nullopt;
    }
    listed.daysSince = today - listed.since;
    // Reaching the limit is not enough: with days at 180, a permit at 180 days stays off the list
    // and one at 181 is on it.
    if (listed.daysSince <= days) return std::nullopt;
    listed.number = permitNumberValue(permit.permitNumber.view());
    listed.permitNumber = permit.permitNumber.str();
    listed.owner = trim(permit.owner.fullName());
    listed.address = trim(permit.streetNumber.trimmed() + " " + permit.streetName.trimmed());
    listed.issued = permit.dateIssued.str();
    return listed;
}

void sortOldestFirst(std::vector<LapsingPermit>& permits) {
    std::sort(permits.begin(), permits.end(), [](const LapsingPermit& a, const LapsingPermit& b) {
        // The number breaks ties between equal days, which std::sort alone could leave in either
        // order.
        return std::tie(a.since, a.number) < std::tie(b.since, b.number);
    });
}

std::string lapsingTitle(std::int32_t days) {
    return "PERMITS ABOUT TO LAPSE - NO INSPECTION FOR MORE THAN" + numberText(days) + "DAYS";
}

std::string lapsingCountLine(std::size_t count) {
    return "END OF LIST -" + numberText(static_cast<std::int64_t>(count)) + "PERMIT(S)";
}

std::array<std::string, 2> lapsingHeadings() {
    return {ListLine()
                .at(1, "PERMIT")
                .at(kOwnerColumn, "OWNER")
                .at(kAddressColumn, "SITE ADDRESS")
                .text(),
            ListLine()
                .at(kIssuedColumn, "ISSUED")
                .at(kLastColumn, "LAST INSP.")
                .at(kKindColumn, "KIND")
                .at(kDaysColumn, padLeft("DAYS", kDaysWidth))
                .text()};
}

std::array<std::string, 2> lapsingLines(const LapsingPermit& permit) {
    // NONE is put in for the displayed line only; the stored field stays empty, which the CSV
    // relies on.
    const std::string last = permit.lastInspected.empty() ? "NONE" : permit.lastInspected;
    return {ListLine()
                .at(1, permit.permitNumber + "B")
                .at(kOwnerColumn, permit.owner)
                .at(kAddressColumn, permit.address)
                .text(),
            ListLine()
                .at(kIssuedColumn, permit.issued)
                .at(kLastColumn, last)
                .at(kKindColumn, permit.kind)
                .at(kDaysColumn, padLeft(std::to_string(permit.daysSince), kDaysWidth))
                .text()};
}

// A permit without an inspection gets empty LastInspectedDate and LastInspType fields, because
// isoDate() answers an empty date with an empty string.
std::string lapsingCsv(const std::vector<LapsingPermit>& permits) {
    std::string csv = csvLine({"PermitNum", "OwnerName", "OriginalAddress1", "IssuedDate",
                               "LastInspectedDate", "LastInspType", "DaysSince"});
    for (const LapsingPermit& permit : permits) {
        csv +=
            csvLine({csvText(permit.permitNumber) + "B", csvText(permit.owner),
                     csvText(permit.address), isoDate(permit.issued), isoDate(permit.lastInspected),
                     permit.kind, std::to_string(permit.daysSince)});
    }
    return csv;
}

}  // namespace kv
