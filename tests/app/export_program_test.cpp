// kivaro61-export on permits keyed in through the program, read back by a spreadsheet reader:
// Python's csv module.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "records/permit_file.h"
#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(KIVARO61_SOURCE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every field of the CSV file as Python's csv module reads it: (PermitNum, column) -> value,
// and the number of rows under "rows".
std::map<std::pair<std::string, std::string>, std::string> readWithPython(
    const std::filesystem::path& csv) {
    const std::string script =
        "import csv, sys\n"
        "rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "for row in rows:\n"
        "    for column, value in row.items():\n"
        "        print(row['PermitNum'] + '\\t' + column + '\\t' + value.replace('\\n', '|'))\n"
        "print('rows\\t\\t' + str(len(rows)))\n";
    std::ofstream(csv.string() + ".py") << script;
    std::map<std::pair<std::string, std::string>, std::string> fields;
    std::istringstream lines(
        commandOutput("python3 '" + csv.string() + ".py' '" + csv.string() + "'"));
    for (std::string line; std::getline(lines, line);) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
        fields[{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1)}] =
            line.substr(tab2 + 1);
    }
    return fields;
}

TEST(ExportProgram, KeyedInPermitsReadBackFieldByField) {
    DataDir dir;
    replay(dir, sourceFile("scripts/demo-permits.keys"));
    ASSERT_EQ(dir.read("HINUM.SAV"), "1002\r\n") << "the three permits were saved";
    PermitRecord quoted = samplePermit();
    quoted.permitNumber.set("01003");
    quoted.owner.firstName.set("PAT");
    quoted.owner.lastName.set("O\"BRIEN, JR");
    storeInSlot(dir, 4, quoted);
    PermitRecord apartments = samplePermit();
    apartments.permitNumber.set("01004");
    apartments.censusCode.set("105112");  // five or more units: 12
    storeInSlot(dir, 5, apartments);
    dir.write("HINUM.SAV", "1004\r\n");

    const auto csv = dir.path() / "permits.csv";
    ASSERT_EQ(
        std::system(withOwnSettings("cd '" + dir.path().string() +
                                    "' && " KIVARO61_EXPORT_PROGRAM " permits.csv 2>/dev/null")
                        .c_str()),
        0);
    const auto fields = readWithPython(csv);
    EXPECT_EQ(fields.at({"rows", ""}), "5");

    const struct {
        const char* permit;
        const char* column;
        const char* value;
    } cases[] = {
        {"01000B", "IssuedDate", "2026-12-22"},
        {"01000B", "OriginalAddress1", "415 ELM STREET"},
        {"01000B", "OriginalCity", "SPRINGFIELD"},
        {"01000B", "EstProjectCost", "185000"},
        {"01000B", "TotalSqFt", "2400"},
        {"01000B", "Stories", "2"},
        {"01000B", "PIN", "12-34-567-890"},
        {"01000B", "LegalDescription", "LOT 7 OAK HILLS"},
        {"01000B", "OwnerName", "JOHN SMITH"},
        {"01000B", "ApplicantName", "MARY JONES"},
        {"01000B", "Fee", "450"},
        {"01000B", "PlanReviewFee", "75"},
        {"01000B", "CensusLine", "101"},
        {"01000B", "Ownership", "Public"},
        {"01000B", "HousingUnits", "1"},
        {"01000B", "WorkClassMapped", "New"},
        {"01000B", "StatusCurrent", "Permit Issued"},
        {"01001B", "OriginalAddress1", "2210 COUNTY ROAD 9"},
        {"01001B", "Description",
         "Construct addition to an agricultural building. POLE BARN ADDITION, 40 X 60"},
        {"01001B", "PermitClass", "AG"},
        {"01001B", "PermitClassMapped", "Non-Residential"},
        {"01001B", "WorkClass", "ADDITION"},
        {"01001B", "WorkClassMapped", "Existing"},
        {"01001B", "EstProjectCost", "40000"},
        {"01001B", "CensusLine", "437"},
        {"01001B", "Ownership", "Private"},
        {"01001B", "HousingUnits", "0"},
        {"01001B", "OwnerName", "ROBERT MILLER"},
        {"01001B", "ApplicantName", "ROBERT MILLER"},
        {"01002B", "Description",
         "Alter a business/service bldg. INTERIOR ALTERATION OF OFFICE SUITE"},
        {"01002B", "PermitType", "3"},
        {"01002B", "ConstructionType", "3B"},
        {"01002B", "EstProjectCost", "62500"},
        {"01002B", "OwnerName", "RIVERSIDE HOLDINGS LLC"},
        {"01002B", "ApplicantName", "ANNA KOWALSKI"},
        {"01002B", "Fee", "310"},
        {"01002B", "PlanReviewFee", "50"},
        {"01003B", "OwnerName", "PAT O\"BRIEN, JR"},
        {"01004B", "CensusLine", "105"},
        {"01004B", "Ownership", "Private"},
        {"01004B", "HousingUnits", "12"},
    };
    for (const auto& c : cases) {
        const auto found = fields.find({c.permit, c.column});
        ASSERT_NE(found, fields.end()) << c.permit << " " << c.column;
        EXPECT_EQ(found->second, c.value) << c.permit << " " << c.column;
    }
}

TEST(ExportProgram, PeriodAndRangeChooseThePermits) {
    DataDir dir;
    for (const auto& [slot, number, date] :
         {std::tuple{1, "01000", "01-15-2026"}, std::tuple{2, "01001", "02-01-2026"},
          std::tuple{3, "01002", "02-28-2026"}, std::tuple{4, "01003", "03-01-2026"}}) {
        PermitRecord r = samplePermit();
        r.permitNumber.set(number);
        r.dateIssued.set(date);
        storeInSlot(dir, slot, r);
    }
    storeInSlot(dir, 6, PermitRecord::blank());  // a deleted permit after a gap never written
    dir.write("HINUM.SAV", "1005\r\n");
    const auto run = [&](const std::string& args) {
        return commandOutput("cd '" + dir.path().string() + "' && " KIVARO61_EXPORT_PROGRAM " " +
                             args + " 2>&1 | cut -c1-6");
    };
    EXPECT_EQ(run("--from 02-01-2026 --through 02-28-2026"), "Permit\n01002B\n01001B\n2 perm\n");
    EXPECT_EQ(run("--low 1003 --high 1000"), "Permit\n01003B\n01002B\n01001B\n01000B\n4 perm\n");
    EXPECT_EQ(run("--low 1001 --high 1002"), "Permit\n01002B\n01001B\n2 perm\n");
    EXPECT_EQ(run(""), "Permit\n01003B\n01002B\n01001B\n01000B\n4 perm\n");
    EXPECT_NE(std::system(withOwnSettings("cd '" + dir.path().string() +
                                          "' && " KIVARO61_EXPORT_PROGRAM
                                          " --from 2026-02-01 --through 02-28-2026 2>/dev/null")
                              .c_str()),
              0)
        << "a date not written MM-DD-YYYY";
}

// Every permit issued so far is every permit on file, whatever a damaged HINUM.SAV, or one a
// crash kept from its update, says.
TEST(ExportProgram, TakesEveryPermitOnFileWhateverTheHighestNumberFileSays) {
    for (const char* highest : {"5\r\n", "1001\r\n", "garbage\r\n", "1049.7\r\n"}) {
        DataDir dir;
        for (std::int32_t slot = 1; slot <= 3; ++slot) {
            PermitRecord r = samplePermit();
            r.permitNumber.set("0100" + std::to_string(slot - 1));
            storeInSlot(dir, slot, r);
        }
        dir.write("HINUM.SAV", highest);
        EXPECT_EQ(commandOutput("cd '" + dir.path().string() +
                                "' && " KIVARO61_EXPORT_PROGRAM " 2>&1 | cut -c1-6"),
                  "Permit\n01002B\n01001B\n01000B\n3 perm\n")
            << highest;
    }
}

}  // namespace
}  // namespace kv::test
