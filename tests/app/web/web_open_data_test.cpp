// The open data of kivaro61-web: the export's public permits file and inspections dataset as
// they stand, and the same permits as JSON, read back by Python's csv and json modules.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/sample_permit.h"
#include "web_site.h"

namespace kv::test {
namespace {

// Python's csv and json modules on the files: the CSV rows and the JSON objects compared, and
// what they hold.
std::string readBack(const DataDir& dir, const std::string& csv, const std::string& json,
                     const std::string& inspections) {
    const auto save = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir.outside(name), std::ios::binary) << bytes;
        return dir.outside(name).string();
    };
    const std::string script =
        "import csv, json, sys\n"
        "rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "objects = json.load(open(sys.argv[2], encoding='utf-8'))\n"
        "inspections = list(csv.DictReader(open(sys.argv[3], newline='', encoding='utf-8')))\n"
        "print('same' if rows == objects else 'different', len(rows))\n"
        "print(' '.join(r['PermitNum'] + ':' + r['OriginalAddress1'] for r in rows))\n"
        "print('OwnerName' in rows[0], 'OwnerName' in objects[0])\n"
        "print(len(inspections), inspections[0]['PermitNum'], inspections[0]['Inspector'])\n";
    return commandOutput("python3 " + save("read.py", script) + " " + save("p.csv", csv) + " " +
                         save("p.json", json) + " " + save("i.csv", inspections));
}

TEST(WebOpenData, TheExportsFilesAndTheSameRowsAsJson) {
    DataDir dir;
    storeTwoPermits(
        dir, [](PermitRecord& comma) { comma.streetName.set("\"QUOTED\", STREET"); }, "1235");
    dir.write(historyName("01234"),
              quoted("0123412012610000003", "OK") + quoted("01234120226*", "Inspection call. "));
    WebSite site(dir);
    const auto csv = site.get("/data/permits.csv");
    const auto json = site.get("/data/permits.json");
    const auto inspections = site.get("/data/inspections.csv");
    ASSERT_EQ(csv->status, 200);
    ASSERT_EQ(json->status, 200);
    ASSERT_EQ(inspections->status, 200);
    EXPECT_EQ(csv->get_header_value("Content-Type"), "text/csv; charset=utf-8");
    EXPECT_EQ(json->get_header_value("Content-Type"), "application/json");
    // The files kivaro61-export writes.
    EXPECT_EQ(csv->body, commandOutput("cd '" + dir.path().string() +
                                       "' && " KIVARO61_EXPORT_PROGRAM " --public -"));
    EXPECT_EQ(inspections->body, commandOutput("cd '" + dir.path().string() +
                                               "' && " KIVARO61_EXPORT_PROGRAM " --inspections -"));
    EXPECT_EQ(readBack(dir, csv->body, json->body, inspections->body),
              "same 2\n"
              "01235B:415 \"QUOTED\", STREET 01234B:415 ELM STREET\n"
              "False False\n"
              "1 01234B CARLA DIAZ\n");
}

}  // namespace
}  // namespace kv::test
