/*
 * Turns permit records into rows of open data, for the office with every column or for the public
 * without the names. exportPermits() writes the header and wraps each row as a CSV line;
 * exportPermitRows() supplies the rows, taking the records from forEachExportedPermit(), looking
 * up a completion date in the history where the status calls for one, and handing both to
 * permitExportRow(). The column table and the row's values are matched by position alone, so they
 * must change together. The permit file is used as passed in and is not opened here.
 */
#include "reports/permit_export.h"

#include <cctype>
#include <optional>

#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "common/text.h"
#include "history/data_string.h"
#include "printouts/print_wording.h"
#include "records/permit_labels.h"
#include "reports/census_lines.h"
#include "reports/csv.h"
#include "search/date_range.h"

namespace kv {
namespace {

constexpr int kDemolition = 5;

// Types of improvement that put up something new: a new building, a mobile home, a foundation,
// a premanufactured home.
bool isNewConstruction(int type) {
    return type == 1 || type == 6 || type == 7 || type == 8;
}

// A whole number as digits without padding; empty for a field left blank.
template <std::size_t N>
std::string wholeNumber(const FixedText<N>& field) {
    // The blank test comes before the conversion, so a field left blank stays distinct from one
    // that holds 0.
    if (csvText(field.str()).empty()) return {};
    return std::to_string(roundHalfEven(numericValue(field.str())));
}

// A blank or a zero byte counts as no status and gives an empty field; any other unlisted
// character is shown as it stands, so '7' becomes "Custom Status 7".
std::string statusText(char status) {
    switch (status) {
        case '1':
            return "Permit Issued";
        case '2':
            return "Permit Finaled";
        case '3':
            return "Occupancy";
        case ' ':
        case '\0':
            return {};
        default:
            return std::string("Custom Status ") + status;
    }
}

std::string capitalised(std::string text) {
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The permit sentence's work and building: "Construct a one/two family dwelling".
std::string permitSentence(const PermitRecord& r) {
    const std::string type = r.improvementType.str();
    // trim() takes away the joining blank when either wording is empty.
    return capitalised(trim(std::string(workWording(type)) + " " +
                            std::string(buildingWording(r.useGroup.str(), type))));
}

// The sentence, then the remarks: "Construct a one/two family dwelling. FOOTINGS TO BE
// INSPECTED BEFORE THE POUR".
std::string description(const PermitRecord& r) {
    std::string text = permitSentence(r);
    for (const std::string& remark : {csvText(r.remark1.str()), csvText(r.remark2.str())}) {
        if (remark.empty()) continue;
        // A text already ending in a full stop gets only a blank, so no double stop appears. When
        // the sentence is empty, the first remark starts the text without a separator.
        if (!text.empty()) text += text.back() == '.' ? " " : ". ";
        text += remark;
    }
    return text;
}

// The building wording without its article: "one/two family dwelling".
std::string proposedUse(const PermitRecord& r) {
    std::string use(buildingWording(r.useGroup.str(), r.improvementType.str()));
    // The blank after each article is part of the match; without it a use such as "apartment"
    // would lose its first letter.
    for (std::string_view article : {"a ", "an "}) {
        if (use.starts_with(article)) return use.substr(article.size());
    }
    return use;
}

// Housing units the permit puts up: those of a new-housing line (mobile homes and houses of one
// to five or more units); none on other lines; unknown when the code fits no line.
std::string housingUnits(const std::optional<Classification>& census) {
    // An empty field means unknown and 0 means the line puts up no housing. Only line numbers 100
    // to 105 pass on the classification's own count.
    if (!census) return {};
    const std::int32_t line = kCensusLines[census->line].number;
    return std::to_string(line >= 100 && line <= 105 ? census->housingUnits : 0);
}

// The columns of the office's file; those marked private are left out of the public one.
struct Column {
    const char* name;
    bool names = false;  // names a private person
};

// The order is that of the values in permitExportRow(), which looks up entry i here for value i. A
// column added, moved or removed in one place needs the same change in the other, or values land
// under the wrong heading and the name flags cover the wrong fields.
constexpr Column kColumns[] = {{"PermitNum"},         {"Description"},
                               {"IssuedDate"},        {"CompletedDate"},
                               {"StatusCurrent"},     {"OriginalAddress1"},
                               {"OriginalCity"},      {"OriginalState"},
                               {"OriginalZip"},       {"PermitClass"},
                               {"PermitClassMapped"}, {"WorkClass"},
                               {"WorkClassMapped"},   {"PermitType"},
                               {"PermitTypeMapped"},  {"PermitTypeDesc"},
                               {"TotalSqFt"},         {"EstProjectCost"},
                               {"HousingUnits"},      {"PIN"},
                               {"ProposedUse"},       {"Fee"},
                               {"CensusLine"},        {"Ownership"},
                               {"ConstructionType"},  {"Stories"},
                               {"PlanReviewFee"},     {"LegalDescription"},
                               {"OwnerName", true},   {"ApplicantName", true},
                               {"Floodplain"}};

bool keptFor(const Column& column, ExportAudience audience) {
    return audience == ExportAudience::Office || !column.names;
}

// An inspection line of the history whose action completed the permit.
bool completes(const HistoryEntry& entry) {
    if (!entry.isInspectionLine()) return false;
    const DataString data(entry.key);
    // Action 2 completes the permit whatever else the line says; action 3 does so only when the
    // violations count as zero.
    return data.action() == '2' || (data.action() == '3' && codeValue(data.violations()) == 0);
}

}  // namespace

std::vector<std::string> permitExportColumns(ExportAudience audience) {
    std::vector<std::string> columns;
    for (const Column& column : kColumns) {
        if (keptFor(column, audience)) columns.emplace_back(column.name);
    }
    return columns;
}

std::string completedDate(const PermitRecord& record,
                          const std::optional<std::vector<HistoryEntry>>& history) {
    const char status = record.permitStatus.front();
    // A permit of another status gives an empty date even if its history holds a completing line,
    // and so does one without a history file.
    if ((status != '2' && status != '3') || !history) return {};
    // Searches from the end, so of several completing lines the last one in the file gives the
    // date.
    for (auto entry = history->rbegin(); entry != history->rend(); ++entry) {
        if (completes(*entry)) return isoDate(keyDateWithCentury(entry->key));
    }
    return {};
}

bool holdsPermit(const PermitRecord& record) {
    // A slot whose permit number is blank counts as holding no permit, and the export passes it
    // over.
    return !csvText(record.permitNumber.str()).empty();
}

std::string isoDate(std::string_view date) {
    // Expects ten characters as mm-dd-yyyy: "03-07-1994" gives "1994-03-07". Anything of another
    // length, including an empty string, gives an empty field rather than an error.
    if (date.size() != 10) return {};
    // Positions 2 and 5 hold the separators and are not examined, so 03/07/1994 is read the same
    // way.
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (!std::isdigit(static_cast<unsigned char>(date[i]))) return {};
    }
    const int month = (date[0] - '0') * 10 + (date[1] - '0');
    const int day = (date[3] - '0') * 10 + (date[4] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    return std::string(date.substr(6, 4)) + "-" + std::string(date.substr(0, 2)) + "-" +
           std::string(date.substr(3, 2));
}

std::vector<std::string> permitExportRow(const PermitRecord& r, const Configuration& config,
                                         std::string_view completed, ExportAudience audience) {
    // One code settles several columns: type 1 gives "New" and "Building", type 5 gives "Existing"
    // and "Demolition".
    const int type = static_cast<int>(roundHalfEven(numericValue(r.improvementType.str())));
    // The first letter alone decides the mapped class: R or r is "Residential", and everything
    // else, an empty group included, is "Non-Residential".
    const std::string useGroup = csvText(r.useGroup.str());
    const std::string typeLabel = csvText(improvementSummaryLabel(type));
    const auto census = classify(r.censusCode.str());
    // The full office row is built first, whoever it is for, and filtered afterwards. The
    // description is the exception: the remarks are free text that no column flag could filter, so
    // the public row takes the bare sentence here.
    std::vector<std::string> office = {
        csvText(r.permitNumber.str()) + "B",
        audience == ExportAudience::Office ? description(r) : permitSentence(r),
        isoDate(r.dateIssued.str()),
        std::string(completed),
        statusText(r.permitStatus.front()),
        trim(csvText(r.streetNumber.str()) + " " + csvText(r.streetName.str())),
        csvText(config.defaultCity),
        csvText(config.defaultState),
        csvText(config.defaultZip),
        useGroup,
        !useGroup.empty() && (useGroup[0] == 'R' || useGroup[0] == 'r') ? "Residential"
                                                                        : "Non-Residential",
        typeLabel,
        isNewConstruction(type) ? "New" : "Existing",
        csvText(r.improvementType.str()),
        type == kDemolition ? "Demolition" : "Building",
        typeLabel,
        wholeNumber(r.buildingArea),
        wholeNumber(r.constructionValue),
        housingUnits(census),
        csvText(r.propertyNumber.str()),
        proposedUse(r),
        wholeNumber(r.permitFee),
        census ? std::to_string(kCensusLines[census->line].number) : std::string(),
        census ? (census->ownership == Ownership::Private ? "Private" : "Public") : "",
        csvText(r.constructionType.str()),
        wholeNumber(r.stories),
        wholeNumber(r.planReviewFee),
        csvText(r.legalDescription.str()),
        csvText(r.owner.fullName()),
        csvText(r.applicant.fullName()),
        csvText(r.floodHazard.str()),
    };
    std::vector<std::string> row;
    // Uses the same keptFor() test as permitExportColumns(), which keeps header and row equally
    // long for either audience.
    for (std::size_t i = 0; i < office.size(); ++i) {
        if (keptFor(kColumns[i], audience)) row.push_back(std::move(office[i]));
    }
    return row;
}

void forEachExportedPermit(const PermitFile& file, std::int32_t recordBase,
                           const ExportSelection& selection,
                           const std::function<void(const PermitRecord&)>& visit) {
    const std::optional<Period>& period = selection.period;
    // The selection is in permit numbers and the scan in slots, so the base is taken off both
    // ends: with a base of 1000, permits 1200 to 1500 are slots 500 down to 200.
    file.scanDown(
        selection.range.high - recordBase, selection.range.low - recordBase,
        [&](std::int32_t, const PermitRecord& record) {
            // Without a period the issue date is not looked at, so permits with a blank date are
            // exported too.
            return holdsPermit(record) && (!period || dateInRange(record.dateIssued.view(),
                                                                  period->from, period->through));
        },
        [&](std::int32_t, const PermitRecord& record) {
            visit(record);
            return true;
        });
}

std::int64_t exportPermitRows(const FileSystem& files, const RunState& state,
                              const PermitFile& file, const ExportSelection& selection,
                              ExportAudience audience,
                              const std::function<void(const std::vector<std::string>&)>& row) {
    std::int64_t written = 0;
    forEachExportedPermit(file, state.recordBase, selection, [&](const PermitRecord& record) {
        // Stays empty for permits of other statuses, whose history files are then not read at all.
        std::string completed;
        const char status = record.permitStatus.front();
        // Only a finaled permit has a completion date to look for.
        if (status == '2' || status == '3') {
            const std::int32_t number = permitNumberValue(record.permitNumber.view());
            completed = completedDate(record, readHistory(files, state.historyFile(number)));
        }
        row(permitExportRow(record, state.config, completed, audience));
        ++written;
    });
    return written;
}

std::int64_t exportPermits(const FileSystem& files, const RunState& state, const PermitFile& file,
                           const ExportSelection& selection, ExportAudience audience,
                           const std::function<void(std::string_view)>& write) {
    // The header goes out before the scan, so a selection without permits still gives a file with
    // its column names. It is not part of the returned count.
    write(csvLine(permitExportColumns(audience)));
    return exportPermitRows(
        files, state, file, selection, audience,
        [&](const std::vector<std::string>& fields) { write(csvLine(fields)); });
}

}  // namespace kv
