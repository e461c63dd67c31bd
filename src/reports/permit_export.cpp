#include "reports/permit_export.h"

#include <cctype>
#include <optional>

#include "common/numeric.h"
#include "common/text.h"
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
    if (csvText(field.str()).empty()) return {};
    return std::to_string(roundHalfEven(numericValue(field.str())));
}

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

// The permit sentence's work and building, then the remarks: "Construct a one/two family
// dwelling. FOOTINGS TO BE INSPECTED BEFORE THE POUR".
std::string description(const PermitRecord& r) {
    const std::string type = r.improvementType.str();
    std::string text = trim(std::string(workWording(type)) + " " +
                            std::string(buildingWording(r.useGroup.str(), type)));
    text = capitalised(text);
    for (const std::string& remark : {csvText(r.remark1.str()), csvText(r.remark2.str())}) {
        if (remark.empty()) continue;
        if (!text.empty()) text += text.back() == '.' ? " " : ". ";
        text += remark;
    }
    return text;
}

// The building wording without its article: "one/two family dwelling".
std::string proposedUse(const PermitRecord& r) {
    std::string use(buildingWording(r.useGroup.str(), r.improvementType.str()));
    for (std::string_view article : {"a ", "an "}) {
        if (use.starts_with(article)) return use.substr(article.size());
    }
    return use;
}

// Housing units the permit puts up: those of a new-housing line (mobile homes and houses of one
// to five or more units); none on other lines; unknown when the code fits no line.
std::string housingUnits(const std::optional<Classification>& census) {
    if (!census) return {};
    const std::int32_t line = kCensusLines[census->line].number;
    return std::to_string(line >= 100 && line <= 105 ? census->housingUnits : 0);
}

}  // namespace

const std::vector<std::string>& permitExportColumns() {
    static const std::vector<std::string> columns = {"PermitNum",
                                                     "Description",
                                                     "IssuedDate",
                                                     "StatusCurrent",
                                                     "OriginalAddress1",
                                                     "OriginalCity",
                                                     "OriginalState",
                                                     "OriginalZip",
                                                     "PermitClass",
                                                     "PermitClassMapped",
                                                     "WorkClass",
                                                     "WorkClassMapped",
                                                     "PermitType",
                                                     "PermitTypeMapped",
                                                     "PermitTypeDesc",
                                                     "TotalSqFt",
                                                     "EstProjectCost",
                                                     "HousingUnits",
                                                     "PIN",
                                                     "ProposedUse",
                                                     "Fee",
                                                     "CensusLine",
                                                     "Ownership",
                                                     "ConstructionType",
                                                     "Stories",
                                                     "PlanReviewFee",
                                                     "LegalDescription",
                                                     "OwnerName",
                                                     "ApplicantName",
                                                     "Floodplain"};
    return columns;
}

bool holdsPermit(const PermitRecord& record) {
    return !csvText(record.permitNumber.str()).empty();
}

std::string isoDate(std::string_view date) {
    if (date.size() != 10) return {};
    for (std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (!std::isdigit(static_cast<unsigned char>(date[i]))) return {};
    }
    const int month = (date[0] - '0') * 10 + (date[1] - '0');
    const int day = (date[3] - '0') * 10 + (date[4] - '0');
    if (month < 1 || month > 12 || day < 1 || day > 31) return {};
    return std::string(date.substr(6, 4)) + "-" + std::string(date.substr(0, 2)) + "-" +
           std::string(date.substr(3, 2));
}

std::vector<std::string> permitExportRow(const PermitRecord& r, const Configuration& config) {
    const int type = static_cast<int>(roundHalfEven(numericValue(r.improvementType.str())));
    const std::string useGroup = csvText(r.useGroup.str());
    const std::string typeLabel = csvText(improvementSummaryLabel(type));
    const auto census = classify(r.censusCode.str());
    return {
        csvText(r.permitNumber.str()) + "B",
        description(r),
        isoDate(r.dateIssued.str()),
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
}

std::int64_t exportPermits(const PermitFile& file, std::int32_t recordBase,
                           const PermitRange& range, const std::optional<Period>& period,
                           const Configuration& config,
                           const std::function<void(std::string_view)>& write) {
    write(csvLine(permitExportColumns()));
    std::int64_t written = 0;
    file.scanDown(
        range.high - recordBase, range.low - recordBase,
        [&](std::int32_t, const PermitRecord& record) {
            if (!holdsPermit(record)) return true;
            if (period && !dateInRange(record.dateIssued.str(), period->from, period->through)) {
                return true;
            }
            write(csvLine(permitExportRow(record, config)));
            ++written;
            return true;
        });
    return written;
}

}  // namespace kv
