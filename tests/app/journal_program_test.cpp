// kivaro61-journal on changes of the journal, read back by a spreadsheet reader: Python's csv
// module. The changes are an edit and a delete as the flows write them and a restore made through
// the keys of the CHANGE LOG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "journal/journal_file.h"
#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/journal_entries.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

// Every row of the CSV file as Python's csv module reads it, its fields joined by "|".
std::vector<std::string> readWithPython(const fs::path& csv) {
    const std::string script =
        "import csv, sys\n"
        "for row in csv.reader(open(sys.argv[1], newline='', encoding='utf-8')):\n"
        "    print('|'.join(row))\n";
    std::ofstream(csv.string() + ".py") << script;
    std::istringstream lines(
        commandOutput("python3 '" + csv.string() + ".py' '" + csv.string() + "'"));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    return rows;
}

// Runs the program in dir with args; its exit status, and what it said on standard error.
int runJournal(const DataDir& dir, const std::string& args, std::string* said = nullptr) {
    const fs::path errors = dir.outside("journal.err");
    const int status = std::system(withOwnSettings("cd '" + dir.path().string() +
                                                   "' && " KIVARO61_JOURNAL_PROGRAM " " + args +
                                                   " 2>'" + errors.string() + "'")
                                       .c_str());
    if (said) {
        std::ifstream in(errors);
        std::ostringstream text;
        text << in.rdbuf();
        *said = text.str();
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct JournalProgram : ::testing::Test {
    JournalProgram() {
        storeSample(dir);
        PermitRecord other = samplePermit();
        other.permitNumber.set("01100");
        storePermits(dir, {other});
        fs::create_directory(dir.path() / "inspect.fil");
        dir.write("inspect.fil/01234", "\"01234122026*\",\"Inspection call. \"\r\n");
        PermitRecord quoted = samplePermit();
        quoted.owner.lastName.set("O\"BRIEN, JR");
        quoted.constructionValue.setRight("640000");
        PermitRecord other2 = other;
        other2.permitStatus.set("2");
        JournalEntries(dir)
            .at({{12, 20, 2026}, 8, 0, 0, -360}, {"ann", "pts/3"})
            .edit(quoted)
            .at({{12, 21, 2026}, 9, 30, 0, -360}, {"bob", "tty1"})
            .edit(other2)
            .remove(1234);
        // The restore through the CHANGE LOG: the delete had two pages, no printout.
        replay(dir, "UL1234<Enter>xxNYx");
    }

    DataDir dir;
};

TEST_F(JournalProgram, EveryChangedFieldIsARowNewestFirst) {
    const fs::path csv = dir.path() / "changes.csv";
    std::string said;
    ASSERT_EQ(runJournal(dir, "changes.csv", &said), 0) << said;
    const std::vector<std::string> rows = readWithPython(csv);
    ASSERT_GE(rows.size(), 1u);
    EXPECT_EQ(rows[0], "Entry|Time|User|Terminal|Action|Permit|Field|Old|New|Done");
    // The restore (each field it put back), the delete (every field as it was), the two edits.
    std::vector<std::string> actions;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const std::string row = rows[i];
        const std::size_t action =
            row.find('|', row.find('|', row.find('|', row.find('|') + 1) + 1) + 1);
        actions.push_back(row.substr(action + 1, row.find('|', action + 1) - action - 1));
    }
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "restore"), 34);  // all but remark2
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "delete"), 35);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "edit"), 3);
    EXPECT_EQ(actions.front(), "restore");
    EXPECT_EQ(actions.back(), "edit");
    // The oldest edit's rows, last, in the order of the record: the owner's name with its comma
    // and quote as typed.
    const std::string& last = rows.back();
    EXPECT_NE(last.find("|2026-12-20T08:00:00-06:00|ann|pts/3|edit|01234|"), std::string::npos)
        << last;
    EXPECT_NE(rows[rows.size() - 2].find("|constructionValue|   85000|  640000|yes"),
              std::string::npos)
        << rows[rows.size() - 2];
    EXPECT_NE(last.find("|ownerLastName|SMITH|O\"BRIEN, JR|yes"), std::string::npos) << last;
    // Lines end with CR LF, as the export's.
    EXPECT_NE(dir.read("changes.csv").find("Done\r\n"), std::string::npos);
    EXPECT_NE(said.find("0 damaged lines"), std::string::npos) << said;
}

TEST_F(JournalProgram, APermitAndAPeriodChooseTheChanges) {
    const struct {
        std::string args;
        std::size_t rows;  // the header's included
    } cases[] = {
        {"--permit 1100 -", 2},
        {"--permit 1100 --from 12-20-2026 --through 12-20-2026 -", 1},
        {"--from 12-20-2026 --through 12-20-2026 -", 3},
        {"--permit 1234 --from 12-21-2026 --through 12-22-2026 -", 1 + 35 + 34},
        {"--permit 999 -", 1},
    };
    for (const auto& c : cases) {
        const fs::path csv = dir.outside("chosen.csv");
        ASSERT_EQ(runJournal(dir, c.args + " > '" + csv.string() + "'"), 0) << c.args;
        EXPECT_EQ(readWithPython(csv).size(), c.rows) << c.args;
    }
}

TEST_F(JournalProgram, DamagedLinesAreCountedOnStandardError) {
    std::string journal = dir.read(kJournalFile);
    journal.insert(journal.find("\r\n") + 2, "0000beef {\"not\": \"checked\"}\r\n");
    journal += "12345678 {\"cut";
    dir.write(kJournalFile, journal);
    std::string said;
    ASSERT_EQ(runJournal(dir, "--permit 1100 - >/dev/null", &said), 0) << said;
    EXPECT_NE(said.find("2 damaged lines of KIVARO61.JNL skipped"), std::string::npos) << said;
    EXPECT_NE(said.find("1 changes written"), std::string::npos) << said;
}

TEST_F(JournalProgram, ACommandLineItCannotReadIsAUsageError) {
    for (const std::string args : {"--permit", "--permit abc", "--from 12-20-2026", "--what",
                                   "a.csv b.csv", "--from 2026-12-20 --through 12-20-2026"}) {
        std::string said;
        EXPECT_EQ(runJournal(dir, args, &said), 2) << args;
        EXPECT_NE(said.find("usage: kivaro61-journal"), std::string::npos) << said;
    }
}

}  // namespace
}  // namespace kv::test
