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
#include <vector>

#include "app/export/export_command.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"
#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

// A file that cannot be opened reads as empty text, not as a failure.
std::string sourceFile(const std::string& name) {
    std::ifstream in(std::string(KIVARO61_SOURCE_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every field of the CSV file as Python's csv module reads it: (PermitNum, column) -> value,
// and the number of rows under "rows".
std::map<std::pair<std::string, std::string>, std::string> readWithPython(
    const std::filesystem::path& csv) {
    // Prints a line for each field: permit number, column and value with tabs between. A line
    // break inside a value becomes "|", so that one field stays one line, and the last line
    // carries the row count with an empty column name.
    const std::string script =
        "import csv, sys\n"
        "rows = list(csv.DictReader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "for row in rows:\n"
        "    for column, value in row.items():\n"
        "        print(row['PermitNum'] + '\\t' + column + '\\t' + value.replace('\\n', '|'))\n"
        "print('rows\\t\\t' + str(len(rows)))\n";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before Python starts.
    std::ofstream(csv.string() + ".py") << script;
    std::map<std::pair<std::string, std::string>, std::string> fields;
    std::istringstream lines(
        commandOutput("python3 '" + csv.string() + ".py' '" + csv.string() + "'"));
    for (std::string line; std::getline(lines, line);) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        // Only the first two tabs divide the line, so a value may hold tabs itself. Lines with
        // fewer are not fields and are skipped.
        if (tab1 == std::string::npos || tab2 == std::string::npos) continue;
        // Two rows of one permit number would fall on the same keys and the later would win; the
        // row count is what shows such a duplicate.
        fields[{line.substr(0, tab1), line.substr(tab1 + 1, tab2 - tab1 - 1)}] =
            line.substr(tab2 + 1);
    }
    return fields;
}

// A terminal starts on the data directory while the export is replacing its file there: the
// start-up leaves the export's temporary file alone, for the export is running, and the file is
// written.
TEST(ExportProgram, ATerminalStartingMeanwhileLeavesTheFileBeingWritten) {
    DataDir dir;
    storeSample(dir);
    PosixFileIo host;
    TestFileIo io(host);
    bool started = false;
    // The second function runs just before the operation that the first one picks. Here that is
    // the renaming of the temporary file, when its content is written but OUT.csv is not yet
    // there, so a start-up that cleared it away would lose the export.
    io.before(
        [](const FileOperation& operation) {
            return operation.kind == FileOperation::Kind::Rename &&
                   operation.path.filename() == "~OUT.csv.new";
        },
        [&] {
            // A run without keys: the start of the terminal is all that is needed.
            replay(dir, "");
            started = true;
        });
    FileSystem files(io, dir.path(), DriveMap{});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(exportCommand({"OUT.csv"}, files, out, err), 0) << err.str();
    // If the temporary file's name changed, the hook would never fire and the other checks would
    // pass without testing anything.
    EXPECT_TRUE(started);
    ASSERT_TRUE(dir.exists("OUT.csv"));
    EXPECT_NE(dir.read("OUT.csv").find("01234"), std::string::npos);
}

TEST(ExportProgram, KeyedInPermitsReadBackFieldByField) {
    DataDir dir;
    replay(dir, sourceFile("scripts/demo-permits.keys"));
    // The records stored below count on this: the keyed permits are 01000 to 01002 in slots 1 to
    // 3, so 01003 belongs in slot 4 and 01004 in slot 5.
    ASSERT_EQ(dir.read("HINUM.SAV"), "1002\r\n") << "the three permits were saved";
    PermitRecord quoted = samplePermit();
    quoted.permitNumber.set("01003");
    quoted.owner.firstName.set("PAT");
    // A quote and a comma in one name: written without CSV quoting, the field would break in two
    // or lose its quote when read back.
    quoted.owner.lastName.set("O\"BRIEN, JR");
    storeInSlot(dir, 4, quoted);
    PermitRecord apartments = samplePermit();
    apartments.permitNumber.set("01004");
    // The cases below expect 105 as the census line, Private from the 1 after it, and 12 units
    // from the last two digits.
    apartments.censusCode.set("105112");  // five or more units: 12
    storeInSlot(dir, 5, apartments);
    // Storing the records directly does not move the highest number, so it is brought up to the
    // last of them.
    dir.write("HINUM.SAV", "1004\r\n");

    const auto csv = dir.path() / "permits.csv";
    ASSERT_EQ(
        std::system(withOwnSettings("cd '" + dir.path().string() +
                                    "' && " KIVARO61_EXPORT_PROGRAM " permits.csv 2>/dev/null")
                        .c_str()),
        0);
    const auto fields = readWithPython(csv);
    // Three permits keyed in and two stored.
    EXPECT_EQ(fields.at({"rows", ""}), "5");

    // PermitNum is the permit number with a B after it. The values are the exported forms: dates
    // with the year first, amounts as plain digits, and a description that joins the sentence for
    // the kind of work with the remarks.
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
        // Stops with the permit and column in the message; reading through a missing entry would
        // be undefined.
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
    // Slot 5 is skipped and slot 6 belongs to number 1005, which is why the highest number is set
    // to that. Neither the gap nor the blank record may give a row.
    storeInSlot(dir, 6, PermitRecord::blank());  // a deleted permit after a gap never written
    dir.write("HINUM.SAV", "1005\r\n");
    // Six characters of each line are enough to tell the rows apart: the header becomes "Permit",
    // a row its number, and the count written at the end, joined in from the error output, "2
    // perm".
    const auto run = [&](const std::string& args) {
        return commandOutput("cd '" + dir.path().string() + "' && " KIVARO61_EXPORT_PROGRAM " " +
                             args + " 2>&1 | cut -c1-6");
    };
    // Both days of the period belong to it: 02-01 and 02-28 are in, 01-15 and 03-01 are out. The
    // rows run from the highest number down.
    EXPECT_EQ(run("--from 02-01-2026 --through 02-28-2026"), "Permit\n01002B\n01001B\n2 perm\n");
    // A range given with its ends the wrong way round is taken as the same range.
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
    // The three permits end at 1002. The values tried are one below the permit range, one that
    // lags behind by a permit, one that is no number, and one far too high with a fraction; all
    // must give the same three rows.
    for (const char* highest : {"5\r\n", "1001\r\n", "garbage\r\n", "1049.7\r\n"}) {
        DataDir dir;
        for (std::int32_t slot = 1; slot <= 3; ++slot) {
            PermitRecord r = samplePermit();
            // One digit is added to "0100", so this numbering holds for the first ten slots only.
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

// What kivaro61-export writes to OUT.csv in the data directory with the options.
std::string exported(const DataDir& dir, const std::string& options) {
    // Each call replaces OUT.csv. The text is returned, so a test can compare several exports with
    // each other.
    EXPECT_EQ(std::system(withOwnSettings("cd '" + dir.path().string() +
                                          "' && " KIVARO61_EXPORT_PROGRAM " " + options +
                                          " OUT.csv 2>/dev/null")
                              .c_str()),
              0)
        << options;
    return dir.read("OUT.csv");
}

// A permit whose owner lives elsewhere than the site, with a remark that names a person.
PermitRecord ownerElsewhere() {
    PermitRecord r = samplePermit();
    // Street, city and zip all differ from the site's, so that finding any of them in an export
    // can only come from the owner's address.
    r.owner.address.set("9 RIVER ROAD");
    r.owner.city.set("CHATHAM");
    r.owner.zip.set("62629");
    r.remark2.set("CALL PAT KOWALSKI 555-0199 BEFORE THE POUR");
    return r;
}

TEST(ExportProgram, ThePublicFileNamesNoPersonAndGivesNoPersonsAddress) {
    DataDir dir;
    storePermits(dir, {ownerElsewhere()});
    dir.write("HINUM.SAV", "1234\r\n");
    const std::string office = exported(dir, "");
    const std::string open = exported(dir, "--public");

    // Pieces of the owner, the applicant and the remark. SPRINGFIELD alone is not in the list,
    // because it is the city of the site, which the public file keeps; the applicant's longer city
    // name is searched for whole.
    const std::vector<std::string> persons = {"JOHN",
                                              "SMITH",
                                              "MARY ANN",
                                              "JONES",
                                              "KOWALSKI",
                                              "555-0199",
                                              "9 RIVER",
                                              "CHATHAM",
                                              "62629",
                                              "22 OAK",
                                              "SOUTH SPRINGFIELD HILLS",
                                              "62703"};
    // The names must be in the office's file first: if the record held none, the search of the
    // public file would prove nothing.
    for (const std::string person : {"JOHN SMITH", "MARY ANN JONES", "KOWALSKI"}) {
        EXPECT_NE(office.find(person), std::string::npos) << "the office's file has " << person;
    }
    for (const std::string& person : persons) {
        EXPECT_EQ(open.find(person), std::string::npos) << person << " in " << open;
    }
    std::ofstream(dir.path() / "OPEN.csv", std::ios::binary) << open;
    const auto fields = readWithPython(dir.path() / "OPEN.csv");
    // The complete row of the public file. Its description stops after the sentence for the kind
    // of work, since the remark could name somebody, while the address given is that of the site.
    const std::map<std::string, std::string> row = {
        {"PermitNum", "01234B"},
        {"Description", "Construct a one/two family dwelling"},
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
        {"Floodplain", "N"},
    };
    // The header line is compared whole, so a column added, renamed or moved fails here even when
    // its value is empty.
    EXPECT_EQ(open.substr(0, open.find("\r\n")),
              "PermitNum,Description,IssuedDate,CompletedDate,StatusCurrent,OriginalAddress1,"
              "OriginalCity,OriginalState,OriginalZip,PermitClass,PermitClassMapped,WorkClass,"
              "WorkClassMapped,PermitType,PermitTypeMapped,PermitTypeDesc,TotalSqFt,"
              "EstProjectCost,HousingUnits,PIN,ProposedUse,Fee,CensusLine,Ownership,"
              "ConstructionType,Stories,PlanReviewFee,LegalDescription,Floodplain")
        << "every column header";
    for (const auto& [column, value] : row) {
        EXPECT_EQ(fields.at({"01234B", column}), value) << column;
    }
    EXPECT_EQ(fields.at({"rows", ""}), "1");
    // The one row gives an entry for each column, and the row count adds one more.
    EXPECT_EQ(fields.size(), row.size() + 1) << "no other column";
}

// Hand-made history files: calls, a call scheduled for later, a scheduled reinspection, notes,
// a line cut short and the inspection results of two permits; a third permit has no history.
class InspectionHistories : public ::testing::Test {
  protected:
    // Stores five permits, 01000 to 01004, of which the first and last have status 2 and 01001 has
    // status 3. Only 01000, 01001 and 01003 get a history file, so the tests meet permits with and
    // without one in both the closed and the open state.
    InspectionHistories() {
        writeInspectors(dir);
        makeHistoryFolder(dir);
        PermitRecord closed = samplePermit();
        closed.permitNumber.set("01000");
        closed.permitStatus.set("2");
        PermitRecord occupied = samplePermit();
        occupied.permitNumber.set("01001");
        occupied.permitStatus.set("3");
        PermitRecord open = samplePermit();
        open.permitNumber.set("01002");
        PermitRecord reopened = samplePermit();
        reopened.permitNumber.set("01003");
        PermitRecord closedByEdit = samplePermit();
        closedByEdit.permitNumber.set("01004");
        closedByEdit.permitStatus.set("2");
        storePermits(dir, {closed, occupied, open, reopened, closedByEdit});
        dir.write("HINUM.SAV", "1004\r\n");
        // Six lines, of which two are results. In 0100012032613212103 the permit is followed by
        // the date 120326, then 13 for the site and rough inspections, 2 violations, 1 correction,
        // 2 for the notice left on site, and at the end 03 for the inspector. Calls and notes have
        // a "*" after the date instead.
        dir.write(
            historyName("01000"),
            quoted("01000120126*", "Inspection call. FOOTINGS READY") +
                quoted("01000120126*", "Inspection call. Post on 12-08-2026. FRAMING") +
                quoted("0100012032613212103", "FOOTING DEPTH SHORT ON THE NORTH SIDE") +
                quoted("01000120526*", "OWNER CALLED ABOUT THE SCHEDULE") +
                quoted("01000120526*", "Scheduled reinspection of violations for 12-09-2026") +
                quoted("0100012092640000201", "No comment."));
        // The digit 3 before the inspector's number goes with the certificate, but the line of
        // 12-12 has a violation and so earns none. The next line ends after its date and has no
        // result to report. The last names inspector 99, who is not found, so that column stays
        // empty.
        dir.write(historyName("01001"),
                  quoted("0100105129820000101", "No comment.") +
                      quoted("0100112122640104302", "SMOKE DETECTORS MISSING") +
                      quoted("01001121626", "a line cut short") +
                      quoted("0100112152640000399", "No comment."));
        // Closed once, opened again: a permit open today has no completion date.
        dir.write(historyName("01003"), quoted("0100311202640000201", "No comment.") +
                                            quoted("0100311252640000101", "WORK RESUMED"));
    }
    DataDir dir;
};

// Permits come highest number first, and the results of one permit in the order of its history
// file. The year 98 is read as 1998 and 26 as 2026. Permits 01002 and 01004 have no history and
// give no row.
TEST_F(InspectionHistories, TheInspectionsFileHasOneRowPerResultAndNoneForCallsOrNotes) {
    EXPECT_EQ(exported(dir, "--inspections"),
              "PermitNum,InspType,Result,InspectedDate,Inspector\r\n"
              "01003B,FINAL INSP,\"0 VIOLATION(S), 0 CORRECTION(S). PERMIT CLOSED.\","
              "2026-11-20,ANNA BELL\r\n"
              "01003B,FINAL INSP,\"0 VIOLATION(S), 0 CORRECTION(S).\",2026-11-25,ANNA BELL\r\n"
              "01001B,FDN. INSP.,\"0 VIOLATION(S), 0 CORRECTION(S).\",1998-05-12,ANNA BELL\r\n"
              "01001B,FINAL INSP,\"1 VIOLATION(S), 0 CORRECTION(S). NOTICE MAILED TO PERMIT "
              "HOLDER.\",2026-12-12,BOB CHEN\r\n"
              "01001B,FINAL INSP,\"0 VIOLATION(S), 0 CORRECTION(S). C OF O ISSUED.\",2026-12-15,"
              "\r\n"
              "01000B,\"SITE INSP., ROUGH INSP.\",\"2 VIOLATION(S), 1 CORRECTION(S). CORRECTION "
              "NOTICE LEFT ON SITE.\",2026-12-03,CARLA DIAZ\r\n"
              "01000B,FINAL INSP,\"0 VIOLATION(S), 0 CORRECTION(S). PERMIT CLOSED.\",2026-12-09,"
              "ANNA BELL\r\n");
    // Low and high may be the same number, which picks that one permit.
    EXPECT_EQ(exported(dir, "--inspections --low 1000 --high 1000 --public"),
              "PermitNum,InspType,Result,InspectedDate,Inspector\r\n"
              "01000B,\"SITE INSP., ROUGH INSP.\",\"2 VIOLATION(S), 1 CORRECTION(S). CORRECTION "
              "NOTICE LEFT ON SITE.\",2026-12-03,CARLA DIAZ\r\n"
              "01000B,FINAL INSP,\"0 VIOLATION(S), 0 CORRECTION(S). PERMIT CLOSED.\",2026-12-09,"
              "ANNA BELL\r\n")
        << "the same permits as the permits file, and nothing private to leave out";
}

// The date needs both a finished status today and a history line that finished the permit. 01001
// has two lines marked for a certificate and takes 12-15, since the one of 12-12 had a violation.
// 01003 has a closing line but is not closed now; 01004 is closed but has no line to take a date
// from.
TEST_F(InspectionHistories, CompletedDateIsTheDayOfTheInspectionThatFinaledThePermit) {
    std::ofstream(dir.path() / "PERMITS.csv", std::ios::binary) << exported(dir, "");
    const auto fields = readWithPython(dir.path() / "PERMITS.csv");
    const struct {
        const char* permit;
        const char* completed;
        const char* why;
    } cases[] = {
        {"01000B", "2026-12-09", "closed by its final inspection"},
        {"01001B", "2026-12-15", "given its certificate, after one refused for a violation"},
        {"01002B", "", "open, without a history"},
        {"01003B", "", "closed once and open again"},
        {"01004B", "", "closed by the permit edit, with no inspection that closed it"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fields.at({c.permit, "CompletedDate"}), c.completed) << c.why;
    }
}

// The mark may stand before or after the other options and goes with either kind of file.
TEST_F(InspectionHistories, TheByteOrderMarkComesFirstWhenAskedFor) {
    for (const std::string options : {"--bom", "--bom --public", "--inspections --bom"}) {
        const std::string file = exported(dir, options);
        EXPECT_TRUE(file.starts_with("\xEF\xBB\xBFPermitNum,")) << options;
        // The mark is three bytes long. What follows must equal the export with the same options
        // less "--bom": cutting those five characters from "--bom --public" leaves " --public".
        EXPECT_EQ(file.substr(3), exported(dir, options.substr(0, options.find("--bom")) +
                                                    options.substr(options.find("--bom") + 5)))
            << options;
    }
    EXPECT_TRUE(exported(dir, "").starts_with("PermitNum,"));
}

}  // namespace
}  // namespace kv::test
