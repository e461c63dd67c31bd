/*
 * Checks how a permit record becomes a row of the permit export, against values written out by
 * hand and without data files or a replayed run. permitExportRow builds the fields, and rowOf
 * turns them into a map from column name to value, so a test can ask for a column without knowing
 * its position. One test compares the complete row of the sample permit; a table of cases then
 * changes a single field at a time and looks at a single column. The remaining tests cover how
 * csvLine writes fields as text and which records holdsPermit accepts.
 */
#include "reports/permit_export.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/csv.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// The sample row expects these three values under OriginalCity, OriginalState and OriginalZip, so
// a change here needs the same change there.
Configuration springfield() {
    Configuration config;
    config.defaultCity = "SPRINGFIELD";
    config.defaultState = "IL";
    config.defaultZip = "62701";
    return config;
}

std::map<std::string, std::string> rowOf(const PermitRecord& record,
                                         ExportAudience audience = ExportAudience::Office) {
    // Fields and names are paired by position alone, so both calls must be given the same
    // audience.
    const auto fields = permitExportRow(record, springfield(), "", audience);
    const auto columns = permitExportColumns(audience);
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
    // function has to return a map. The loop stops at the shorter vector, so a mismatch is
    // reported without reading past either end.
    EXPECT_EQ(fields.size(), columns.size());
    std::map<std::string, std::string> row;
    for (std::size_t i = 0; i < fields.size() && i < columns.size(); ++i)
        row[columns[i]] = fields[i];
    return row;
}

TEST(PermitExport, SamplePermitFieldByField) {
    // The maps are compared whole: an extra or a missing column fails just as a wrong value does,
    // and a column with nothing to tell must still be there with an empty string, as CompletedDate
    // is.
    const std::map<std::string, std::string> expected = {
        {"PermitNum", "01234B"},
        {"Description", "Construct a one/two family dwelling. NEW HOUSE WITH ATTACHED GARAGE"},
        {"IssuedDate", "2026-12-01"},
        {"CompletedDate", ""},
        {"StatusCurrent", "Permit Issued"},
        {"OriginalAddress1", "415 ELM STREET"},
        {"OriginalCity", "SPRINGFIELD"},
        {"OriginalState", "IL"},
        {"OriginalZip", "62701"},
        {"PermitClass", "R3"},
        {"PermitClassMapped", "Residential"},
        {"WorkClass", "NEW BUILDING"},
        {"WorkClassMapped", "New"},
        {"PermitType", "1"},
        {"PermitTypeMapped", "Building"},
        {"PermitTypeDesc", "NEW BUILDING"},
        {"TotalSqFt", "1800"},
        {"EstProjectCost", "85000"},
        {"HousingUnits", "1"},
        {"PIN", "12-34-567-890"},
        {"ProposedUse", "one/two family dwelling"},
        {"Fee", "450"},
        {"CensusLine", "101"},
        {"Ownership", "Private"},
        {"ConstructionType", "5B"},
        {"Stories", "2"},
        {"PlanReviewFee", "75"},
        {"LegalDescription", "LOT 5 BLOCK 2"},
        {"OwnerName", "JOHN SMITH"},
        {"ApplicantName", "MARY ANN JONES"},
        {"Floodplain", "N"},
    };
    EXPECT_EQ(rowOf(samplePermit()), expected);
}

TEST(PermitExport, CodesMapToTheOpenDataValues) {
    // Zero and empty are different answers: the motel code 213140 gives 0 housing units, while a
    // blank code gives an empty field because the units are unknown.
    const struct {
        const char* what;
        void (*change)(PermitRecord&);
        const char* column;
        const char* value;
    } cases[] = {
        {"a demolition", [](PermitRecord& r) { r.improvementType.set("5"); }, "PermitTypeMapped",
         "Demolition"},
        {"a demolition is existing work", [](PermitRecord& r) { r.improvementType.set("5"); },
         "WorkClassMapped", "Existing"},
        {"an alteration", [](PermitRecord& r) { r.improvementType.set("3"); }, "WorkClassMapped",
         "Existing"},
        {"a mobile home is new", [](PermitRecord& r) { r.improvementType.set("6"); },
         "WorkClassMapped", "New"},
        {"a business", [](PermitRecord& r) { r.useGroup.set("B"); }, "PermitClassMapped",
         "Non-Residential"},
        {"a small r is residential", [](PermitRecord& r) { r.useGroup.set("r2"); },
         "PermitClassMapped", "Residential"},
        {"status 2", [](PermitRecord& r) { r.permitStatus.set("2"); }, "StatusCurrent",
         "Permit Finaled"},
        {"status 3", [](PermitRecord& r) { r.permitStatus.set("3"); }, "StatusCurrent",
         "Occupancy"},
        {"a custom status", [](PermitRecord& r) { r.permitStatus.set("7"); }, "StatusCurrent",
         "Custom Status 7"},
        {"four units on line 104", [](PermitRecord& r) { r.censusCode.set("104104"); },
         "HousingUnits", "4"},
        {"rooms of a motel are no housing", [](PermitRecord& r) { r.censusCode.set("213140"); },
         "HousingUnits", "0"},
        {"a public school", [](PermitRecord& r) { r.censusCode.set("326000"); }, "Ownership",
         "Public"},
        {"an unclassified code", [](PermitRecord& r) { r.censusCode.set("999999"); }, "CensusLine",
         ""},
        {"unknown units when unclassified", [](PermitRecord& r) { r.censusCode.set("      "); },
         "HousingUnits", ""},
        {"a date with slashes", [](PermitRecord& r) { r.dateIssued.set("12/01/2026"); },
         "IssuedDate", "2026-12-01"},
        {"a date that is no date", [](PermitRecord& r) { r.dateIssued.set("DEC 1 2026"); },
         "IssuedDate", ""},
        {"a thirteenth month", [](PermitRecord& r) { r.dateIssued.set("13-01-2026"); },
         "IssuedDate", ""},
        {"a blank fee", [](PermitRecord& r) { r.permitFee.set(""); }, "Fee", ""},
        {"no remark", [](PermitRecord& r) { r.remark1.set(""); }, "Description",
         "Construct a one/two family dwelling"},
        {"code page 437 letters as UTF-8",
         [](PermitRecord& r) { r.owner.lastName.set("M\x81LLER"); }, "OwnerName",
         "JOHN M\xC3\xBCLLER"},
    };
    for (const auto& c : cases) {
        // A fresh sample permit for each case keeps one change from reaching the next.
        PermitRecord record = samplePermit();
        c.change(record);
        EXPECT_EQ(rowOf(record)[c.column], c.value) << c.what;
    }
}

TEST(PermitExport, FieldsWithCommasOrQuotesAreQuotedTheSpreadsheetWay) {
    EXPECT_EQ(csvLine({"A", "B C", ""}), "A,B C,\r\n");
    // A comma, a quote or a line break puts the field in quotes, and a quote inside it is doubled.
    // A blank alone does not, as B C above shows.
    EXPECT_EQ(csvLine({"SMITH, JR", "6\" PIPE", "two\r\nlines"}),
              "\"SMITH, JR\",\"6\"\" PIPE\",\"two\r\nlines\"\r\n");
}

TEST(PermitExport, NeverWrittenAndDeletedSlotsHoldNoPermit) {
    EXPECT_FALSE(holdsPermit(PermitRecord::fromBytes("")));
    EXPECT_FALSE(holdsPermit(PermitRecord::blank()));
    EXPECT_TRUE(holdsPermit(samplePermit()));
}

}  // namespace
}  // namespace kv::test
