/*
 * Generates sample data directories and checks them in two ways: by decoding the written files,
 * and by replaying keystrokes through the program and reading its screens and printed output. The
 * Sample fixture shares one directory of 300 permits among the tests that inspect it, while the
 * other tests generate into a DataDir of their own. The permit number ties the files together: it
 * follows from a record's slot, names the history file and begins the keys in the call list and
 * schedule. Dates are turned into yyyymmdd text, so that comparing strings compares days.
 */
#include "app/sample/sample_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/quoted_lines.h"
#include "common/text.h"
#include "history/history_file.h"
#include "platform/posix_file_io.h"
#include "records/permit_record.h"
#include "runtime/configuration.h"
#include "support/data_dir.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace fs = std::filesystem;

namespace kv::test {
namespace {

using sample::SampleOptions;

constexpr int kPermits = 300;  // numbers 1000 to 1299
constexpr Date kToday{6, 15, 2026};
// The same day as kToday in the form dateKey returns. The two must change together, along with the
// bounds 20210614 and 20260515 used in the tests below.
const std::string kTodayKey = "20260615";

// The census lines of the report, and which of them also count publicly owned buildings.
const std::set<std::string> kCensusLines = {"100", "101", "102", "103", "104", "105", "213",
                                            "214", "318", "319", "320", "321", "322", "323",
                                            "324", "325", "326", "327", "328", "329", "434",
                                            "437", "438", "645", "646", "647", "648", "649"};

PosixFileIo hostFiles;

// The sample written into the data directory in place of its configuration file.
void generate(const DataDir& dir, SampleOptions options) {
    // The removal has to come first, because writeSampleDirectory refuses a directory that already
    // holds a configuration file.
    dir.remove("KIVARO61.cfg");
    options.directory = dir.path();
    sample::writeSampleDirectory(hostFiles, options);
}

// The directory is left for the caller to set, and firstPermitNumber keeps its default of 1000.
SampleOptions options(std::uint64_t seed) {
    SampleOptions o;
    o.permits = kPermits;
    o.seed = seed;
    o.today = kToday;
    return o;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under the directory, by its path relative to it.
std::map<std::string, std::string> filesUnder(const fs::path& directory) {
    // Just regular files are collected, so an empty folder makes no difference when two results
    // are compared.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), directory).string()] = slurp(entry.path());
        }
    }
    return files;
}

// Stricter than std::getline: a line must end in CR LF. Text after the last CR LF fails the test
// and is dropped, and empty text gives no lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF: " << text.substr(start);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Empty text is refused, so a blank amount fails the checks that use this.
bool digits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// mm-dd-yyyy as yyyymmdd, or "" when the text is no such date.
std::string dateKey(std::string_view date) {
    // The length is tested first, which makes the indexing and substr calls after it valid. For
    // example, 06-15-2026 becomes 20260615. The empty result sorts before every real key, so an
    // unreadable date fails a lower-bound check.
    if (date.size() != 10 || date[2] != '-' || date[5] != '-' || !digits(date.substr(0, 2)) ||
        !digits(date.substr(3, 2)) || !digits(date.substr(6, 4))) {
        return "";
    }
    const int month = std::stoi(std::string(date.substr(0, 2)));
    const int day = std::stoi(std::string(date.substr(3, 2)));
    if (month < 1 || month > 12 || day < 1 || day > 31) return "";
    return std::string(date.substr(6, 4)) + std::string(date.substr(0, 2)) +
           std::string(date.substr(3, 2));
}

// The mmddyy of a key (characters 6 to 11) as yyyymmdd, taking the years as 20yy.
std::string keyDate(std::string_view key) {
    // The key 010190615264 gives 06-15-2026 and so 20260615. A key of fewer than nine characters
    // makes substr throw.
    return dateKey(std::string(key.substr(5, 2)) + "-" + std::string(key.substr(7, 2)) + "-20" +
                   std::string(key.substr(9, 2)));
}

// One sample of 300 permits, generated once for the tests that only read it.
class Sample : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. Its tests share this directory, so a change
    // made by one would be seen by those after it.
    static void SetUpTestSuite() {
        dir_ = std::make_unique<DataDir>();
        generate(*dir_, options(61));
    }
    static void TearDownTestSuite() { dir_.reset(); }

    static const DataDir& dir() { return *dir_; }
    // Deleted slots are kept in the result, so that the index still tells the number: index 0 is
    // slot 1 and permit 1000, and index 299 is permit 1299.
    static std::vector<PermitRecord> records() {
        const std::string file = dir().read("BUILDING.DBF");
        std::vector<PermitRecord> all;
        for (std::size_t at = 0; at < file.size(); at += kPermitRecordSize) {
            all.push_back(PermitRecord::fromBytes(file.substr(at, kPermitRecordSize)));
        }
        return all;
    }
    // A deleted slot is all blanks, so its mark is a blank too.
    static bool inUse(const PermitRecord& r) { return r.inUseMark.str() == "~"; }
    // Keys are the five-character numbers as stored, such as 01000, which is also how history
    // files are named. Deleted slots are left out, so a history file left for one of them is found
    // to belong to no permit.
    static std::map<std::string, PermitRecord> permitsByNumber() {
        std::map<std::string, PermitRecord> permits;
        for (const PermitRecord& r : records()) {
            if (inUse(r)) permits.emplace(r.permitNumber.str(), r);
        }
        return permits;
    }
    static std::map<std::string, std::string> historyFiles() {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(dir().path() / "inspect.fil")) {
            files[entry.path().filename().string()] = slurp(entry.path());
        }
        return files;
    }

  private:
    // Null outside the suite's set-up and tear-down, so dir() may be called only between them.
    static std::unique_ptr<DataDir> dir_;
};

std::unique_ptr<DataDir> Sample::dir_;

TEST(SampleDirectory, TheSameSeedWritesTheSameBytesAndAnotherSeedOtherOnes) {
    DataDir dir;
    generate(dir, options(7));
    const auto first = filesUnder(dir.path());
    // Removes the directory itself as well as its contents, so the second generation cannot pick
    // up anything from the first.
    fs::remove_all(dir.path());
    generate(dir, options(7));
    EXPECT_EQ(filesUnder(dir.path()), first);

    fs::remove_all(dir.path());
    generate(dir, options(8));
    const auto other = filesUnder(dir.path());
    // Looking up with at throws if a file is missing, so these checks also require that both files
    // were written.
    EXPECT_NE(other.at("BUILDING.DBF"), first.at("BUILDING.DBF"));
    EXPECT_NE(other.at("inspectr.lst"), "");
    EXPECT_NE(other, first);
}

TEST_F(Sample, EverySlotHoldsItsOwnPermitOrIsDeleted) {
    // The highest number is 1000 + 300 - 1 = 1299.
    EXPECT_EQ(dir().read("HINUM.SAV"), "1299\r\n");
    const auto all = records();
    ASSERT_EQ(all.size(), 300u);
    int deleted = 0;
    std::set<std::string> statuses;
    std::set<std::string> years;
    int valuedAbove = 0;
    int valuedAtHalfMillion = 0;
    for (std::size_t slot = 1; slot <= all.size(); ++slot) {
        const PermitRecord& r = all[slot - 1];
        // Deleted slots have to be skipped before the in-use assertion, which they would fail. The
        // whole 512-byte record must be blank, not just its mark.
        if (r.bytes() == std::string(512, ' ')) {
            ++deleted;
            continue;
        }
        ASSERT_TRUE(inUse(r)) << "slot " << slot;
        // Slot 1 holds 01000 and slot 300 holds 01299. The single leading zero is right only while
        // the numbers have four digits.
        EXPECT_EQ(r.permitNumber.str(), "0" + std::to_string(999 + slot)) << "slot " << slot;
        EXPECT_EQ(r.reservedTail.str(), "EMPTY-----EMPTY ") << "slot " << slot;
        const std::string issued = dateKey(r.dateIssued.str());
        // Issue dates fall in the five years that end today: from 06-15-2021 to 06-15-2026, both
        // included.
        EXPECT_GT(issued, "20210614") << r.dateIssued.str();
        EXPECT_LE(issued, kTodayKey) << r.dateIssued.str();
        years.insert(issued.substr(0, 4));
        statuses.insert(r.permitStatus.str());
        for (const std::string& money :
             {r.constructionValue.trimmed(), r.permitFee.trimmed(), r.planReviewFee.trimmed()}) {
            EXPECT_TRUE(digits(money)) << "slot " << slot << ": " << money;
        }
        const int value = std::stoi(r.constructionValue.trimmed());
        // Each comparison adds 0 or 1. Values of exactly 500000 are counted apart from those above
        // it, so the sample must contain both sides of that limit.
        valuedAbove += value > 500000;
        valuedAtHalfMillion += value == 500000;
        EXPECT_NE(r.owner.lastName.trimmed(), "") << "slot " << slot;
        EXPECT_NE(r.streetName.trimmed(), "") << "slot " << slot;
        EXPECT_NE(r.legalDescription.trimmed(), "") << "slot " << slot;
    }
    EXPECT_EQ(deleted, 6);
    // The highest number has to belong to a live permit; a later test opens the last slot first.
    EXPECT_NE(all.back().inUseMark.str(), " ");
    EXPECT_EQ(statuses, (std::set<std::string>{"1", "2", "3"}));
    EXPECT_GE(years.size(), 5u);
    EXPECT_GT(valuedAbove, 0);
    EXPECT_GT(valuedAtHalfMillion, 0);
}

TEST_F(Sample, CensusCodesCoverEveryLineWithBothOwnershipsAndAFewFitNone) {
    std::map<std::string, std::set<char>> ownerships;
    int unclassified = 0;
    int permits = 0;
    for (const auto& [number, r] : permitsByNumber()) {
        ++permits;
        const std::string code = r.censusCode.str();
        const std::string line = code.substr(0, 3);
        const char owner = code[3];
        const bool classified =
            kCensusLines.count(line) == 1 && (owner == '1' || (owner == '0' && line != "319"));
        if (classified) {
            ownerships[line].insert(owner);
        } else {
            ++unclassified;
        }
    }
    EXPECT_EQ(ownerships.size(), 28u);
    for (const auto& [line, owners] : ownerships) {
        EXPECT_EQ(owners, (line == "319" ? std::set<char>{'1'} : std::set<char>{'0', '1'}))
            << "line " << line;
    }
    EXPECT_GE(unclassified, 3);
    // At most one permit in twenty may fit no line. With 294 permits in use that allows 14, since
    // 14 * 20 = 280 but 15 * 20 = 300.
    EXPECT_LE(unclassified * 20, permits);
}

TEST_F(Sample, TheInspectorListHoldsADozenNumberedNames) {
    const auto lines = linesOf(dir().read("inspectr.lst"));
    ASSERT_EQ(lines.size(), 12u);
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string& line = lines[n - 1];
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        // The fixed part is 30 blanks, a two-digit number and five dashes, 37 characters in all.
        // The limits below therefore leave 1 to 20 characters for the name.
        EXPECT_EQ(line.substr(0, 37), std::string(30, ' ') + number + "-----") << line;
        EXPECT_GT(line.size(), 37u) << line;
        EXPECT_LE(line.size(), 57u) << line;
        EXPECT_EQ(line.find(','), std::string::npos) << line;
    }
}

TEST_F(Sample, HistoryFilesHoldCallsNotesAndInspectionsOfTheirPermit) {
    const auto permits = permitsByNumber();
    int posted = 0, scheduled = 0, notes = 0, inspections = 0, violations = 0, quotes = 0;
    for (const auto& [name, text] : historyFiles()) {
        ASSERT_EQ(permits.count(name), 1u) << "history file " << name << " of no permit";
        const PermitRecord& permit = permits.at(name);
        // The issue date is the starting point, so no entry may come before the permit was issued,
        // and from then on no entry may be older than the one above it.
        std::string lastDate = dateKey(permit.dateIssued.str());
        // Follows the permit through its history: it starts as open, and each inspection with a
        // nonzero action replaces it. The last value must equal the status stored in the permit
        // record.
        std::string status = "1";
        for (const std::string& line : linesOf(text)) {
            // An entry is two quoted fields and so has exactly four quote marks, none of them
            // inside the text.
            EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 4) << name << ": " << line;
            const auto entries = parseHistory(line + "\r\n");
            ASSERT_EQ(entries.size(), 1u) << line;
            const HistoryEntry& e = entries.front();
            EXPECT_EQ(e.key.substr(0, 5), name) << line;
            const std::string date = keyDate(e.key);
            EXPECT_GE(date, lastDate) << name << ": " << line;
            EXPECT_LE(date, kTodayKey) << name << ": " << line;
            lastDate = date;
            quotes += e.text.find('~') != std::string::npos;
            if (e.isTextLine()) {
                EXPECT_EQ(e.key.size(), 12u) << line;
                // The longer wording has to be tested before the plain one, because a scheduled
                // call also begins with "Inspection call. " and would otherwise be counted as
                // posted.
                if (e.text.rfind("Inspection call. Post on ", 0) == 0 ||
                    e.text.rfind("Scheduled reinspection of violations for ", 0) == 0) {
                    ++scheduled;
                } else if (e.text.rfind("Inspection call. ", 0) == 0) {
                    ++posted;
                } else {
                    ++notes;
                }
                continue;
            }
            // The data string: purpose, second purpose, violations, corrections, notice,
            // action, inspector.
            ++inspections;
            // Positions 0 to 4 are the permit, 5 to 10 the date and 11 to 18 the data string. In
            // 0101906152640000301 the purpose is 4, the action is 3 and the inspector is 01, with
            // zeros for the second purpose, violations, corrections and notice.
            const std::string& s = e.key;
            ASSERT_EQ(s.size(), 19u) << line;
            EXPECT_TRUE(digits(s)) << line;
            EXPECT_NE(std::string("12345").find(s[11]), std::string::npos) << line;
            EXPECT_NE(std::string("012345").find(s[12]), std::string::npos) << line;
            EXPECT_NE(std::string("012345").find(s[15]), std::string::npos) << line;
            EXPECT_EQ(s[13] == '0', s[15] == '0') << "a notice goes with violations: " << line;
            EXPECT_NE(std::string("0123").find(s[16]), std::string::npos) << line;
            const int inspector = std::stoi(s.substr(17, 2));
            EXPECT_TRUE(inspector >= 1 && inspector <= 12) << line;
            EXPECT_NE(e.text, "") << line;
            violations += s[13] != '0';
            if (s[16] != '0') status = std::string(1, s[16]);
        }
        EXPECT_EQ(permit.permitStatus.str(), status) << "permit " << name;
    }
    // The loops above would pass on a sample without histories, so each kind of entry must have
    // turned up at least once.
    EXPECT_GT(posted, 0);
    EXPECT_GT(scheduled, 0);
    EXPECT_GT(notes, 0);
    EXPECT_GT(inspections, 0);
    EXPECT_GT(violations, 0);
    EXPECT_GT(quotes, 0);
}

// The due date a scheduled call's text names, as yyyymmdd; "" for a posted call.
std::string dueDateIn(const std::string& text) {
    // rfind from position 0 tests whether the text begins with the prefix. The ten characters
    // after it are the date, so "Inspection call. Post on 07-01-2026" gives 20260701.
    for (const std::string prefix :
         {"Inspection call. Post on ", "Scheduled reinspection of violations for "}) {
        if (text.rfind(prefix, 0) == 0) return dateKey(text.substr(prefix.size(), 10));
    }
    return "";
}

TEST_F(Sample, TheCallListHoldsRecentCallsAlsoInTheirHistory) {
    const auto history = historyFiles();
    const auto lines = linesOf(dir().read("INSPCALL.FIL"));
    int posted = 0;
    int moved = 0;
    for (const std::string& line : lines) {
        const auto fields = quotedFields(line);
        ASSERT_EQ(fields.size(), 2u) << line;
        ASSERT_EQ(fields[0].size(), 12u) << line;
        // The key is five digits of permit number, six of date and this star, which takes the
        // place of an inspection's data string.
        EXPECT_EQ(fields[0][11], '*') << line;
        const std::string date = keyDate(fields[0]);
        EXPECT_GE(date, "20260515") << line;
        EXPECT_LE(date, kTodayKey) << line;
        if (fields[1].rfind("Inspection call. Post on ", 0) == 0 ||
            fields[1].rfind("Scheduled reinspection of violations for ", 0) == 0) {
            // Moved in from the schedule by the due pass: it has come due.
            ++moved;
            EXPECT_LE(dueDateIn(fields[1]), kTodayKey) << line;
        } else {
            ++posted;
            EXPECT_EQ(fields[1].rfind("Inspection call. ", 0), 0u) << line;
        }
        const std::string permit = fields[0].substr(0, 5);
        ASSERT_EQ(history.count(permit), 1u) << line;
        // The same line must stand in the permit's history byte for byte. Including the line end
        // keeps a longer history line that merely begins alike from matching.
        EXPECT_NE(history.at(permit).find(line + "\r\n"), std::string::npos) << line;
    }
    EXPECT_GT(posted, 0);
    EXPECT_GT(moved, 0);
}

TEST_F(Sample, TheScheduleHoldsCallsDueBeforeAndAfterToday) {
    const auto history = historyFiles();
    int due = 0;
    int later = 0;
    for (const std::string& line : linesOf(dir().read("schedule.fil"))) {
        const auto fields = quotedFields(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        // The three fields are the due date, the history key and the text. The text names the due
        // date again, and both must agree.
        const std::string dueDate = dateKey(fields[0]);
        ASSERT_NE(dueDate, "") << line;
        (dueDate <= kTodayKey ? due : later) += 1;
        EXPECT_LE(keyDate(fields[1]), kTodayKey) << line;
        EXPECT_LE(keyDate(fields[1]), dueDate) << line;
        EXPECT_EQ(dueDateIn(fields[2]), dueDate) << line;
        const std::string permit = fields[1].substr(0, 5);
        ASSERT_EQ(history.count(permit), 1u) << line;
        // The history holds the same entry without the leading due date, so the line is rebuilt
        // from the other two fields before the search.
        EXPECT_NE(history.at(permit).find(quotedLine({fields[1], fields[2]})), std::string::npos)
            << line;
    }
    EXPECT_GT(due, 0);
    EXPECT_GT(later, 0);
}

TEST_F(Sample, TheConfigurationNamesTheDirectoryItself) {
    const std::string text = dir().read("KIVARO61.cfg");
    EXPECT_EQ(linesOf(text).size(), 12u);
    const auto config = parseConfiguration(text);
    ASSERT_TRUE(config);
    // The configuration stores the host path in DOS form: a directory /tmp/x is expected as drive
    // C: with backslashes for slashes and one more at the end.
    std::string path = dir().path().string() + "/";
    std::replace(path.begin(), path.end(), '/', '\\');
    EXPECT_EQ(config->dataDrive, "C:");
    EXPECT_EQ(config->dataPath, path);
    EXPECT_EQ(config->firstPermitNumber, 1000);
    EXPECT_EQ(config->historyPrefix, "inspect.fil\\");
    EXPECT_EQ(config->printerFileName, "ASCII.PRS");
}

// What the permit summary page shows for a stored permit, field by field.
void expectSummaryOf(const ScreenSnapshot& s, const PermitRecord& r) {
    // The arguments of bytes are row, column and length. Most fields are compared untrimmed, so
    // their padding and position are checked along with their content.
    EXPECT_EQ(s.bytes(1, 10, 61), "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO." +
                                      r.permitNumber.str() + "B   ");
    EXPECT_EQ(s.bytes(3, 1, 36), "(B)PROPERTY N0: " + r.propertyNumber.str());
    EXPECT_EQ(s.bytes(3, 38, 38), " (C)LEGAL DESCRIP." + r.legalDescription.str());
    EXPECT_EQ(s.bytes(7, 1, 19), "(F)VALUE: $" + r.constructionValue.str());
    EXPECT_EQ(s.bytes(7, 52, 27), "      (I)ISSUED  " + r.dateIssued.str());
    // The first name is shown trimmed but the last name at its full 15 characters, so the length
    // depends on the record: a first name of four letters gives 4 + 4 + 1 + 15 = 24.
    EXPECT_EQ(s.bytes(10, 1, 4 + int(r.owner.firstName.trimmed().size()) + 1 + 15),
              "(J) " + r.owner.firstName.trimmed() + " " + r.owner.lastName.str());
    EXPECT_EQ(s.bytes(11, 1, 40), "(K) " + r.owner.address.str());
    EXPECT_EQ(s.bytes(23, 1, 23), "(X)CENSUS CODE - " + r.censusCode.str());
    EXPECT_EQ(s.bytes(23, 28, 21), "(Y)ZONING DIST.- " + r.zoningDistrict.str());
    const std::map<std::string, std::string> statusTexts = {{"1", " (U)PERMIT OPEN      "},
                                                            {"2", " (U)PERMIT CLOSED    "},
                                                            {"3", " (U)C OF O ISSUED    "}};
    EXPECT_EQ(s.bytes(16, 60, 21), statusTexts.at(r.permitStatus.str()));
}

TEST_F(Sample, TheProgramShowsGeneratedPermitsFromTheMainMenu) {
    const auto all = records();
    std::vector<std::size_t> shown;  // slots: the highest, and one of each status
    shown.push_back(all.size());
    for (const char status : {'1', '2', '3'}) {
        const auto it = std::find_if(all.begin(), all.end(), [&](const PermitRecord& r) {
            return inUse(r) && r.permitStatus.front() == status;
        });
        ASSERT_NE(it, all.end());
        shown.push_back(static_cast<std::size_t>(it - all.begin()) + 1);
    }
    const auto deleted =
        std::find_if(all.begin(), all.end(), [](const PermitRecord& r) { return !inUse(r); });
    ASSERT_NE(deleted, all.end());
    const std::string deletedNumber = std::to_string(999 + (deleted - all.begin()) + 1);

    // Each V opens the number prompt, so the loop ends each permit with one, ready for the next
    // number. The deleted permit's number goes in at the last of these prompts.
    std::string keys = "V<snap>";
    for (const std::size_t slot : shown) keys += std::to_string(999 + slot) + "<Enter><snap>V";
    keys += deletedNumber + "<Enter><snap>";
    const ReplayRun run = replay(dir(), keys);
    // The prompt, the permits, the refusal, and the last screen when the keys run out.
    ASSERT_EQ(run.screens.size(), shown.size() + 3);
    EXPECT_EQ(run.screen(1).bytes(2, 50, 22), "RANGE  1000  to  1299 ");
    // Screens count from 1 and the first is the prompt, so the permit at index n is on screen n +
    // 2. With four permits the refusal is on screen 6 and the closing snapshot is the seventh.
    for (std::size_t n = 0; n < shown.size(); ++n) {
        SCOPED_TRACE("permit " + std::to_string(999 + shown[n]));
        expectSummaryOf(run.screen(n + 2), all[shown[n] - 1]);
    }
    EXPECT_EQ(run.screen(shown.size() + 2).bytes(8, 26, 33), "NUMBER NOT ON FILE - TRY AGAIN   ");
}

TEST(SampleDirectory, RefusesADirectoryThatHoldsDataAndWritesNothingThere) {
    // The names come in upper and lower case because a match must not depend on it: either
    // spelling of an existing file or folder blocks the generation.
    const struct {
        std::string_view name;
        bool folder;
    } cases[] = {
        {"KIVARO61.cfg", false}, {"BUILDING.DBF", false}, {"building.dbf", false},
        {"HINUM.SAV", false},    {"INSPECTR.LST", false}, {"inspcall.fil", false},
        {"SCHEDULE.FIL", false}, {"inspect.fil", true},   {"INSPECT.FIL", true},
    };
    for (const auto& c : cases) {
        DataDir dir;
        // Without this the scratch directory's own configuration file would cause the refusal in
        // every case, whatever the planted name.
        dir.remove("KIVARO61.cfg");
        if (c.folder) {
            fs::create_directory(dir.path() / c.name);
        } else {
            dir.write(c.name, "kept");
        }
        SampleOptions o = options(1);
        o.directory = dir.path();
        EXPECT_THROW(sample::writeSampleDirectory(hostFiles, o), sample::SampleError) << c.name;
        // Counts the directory's entries: the planted one must be the only one left.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
            << c.name;
        if (!c.folder) {
            EXPECT_EQ(dir.read(c.name), "kept") << c.name;
        }
    }
}

// A sample of 20 permits, numbers 1000 to 1019, for the tests that print or show them.
void generateSmall(const DataDir& dir) {
    SampleOptions o = options(5);
    // Numbering starts at 1000, so the highest permit is 1019, the one the tests below open and
    // print.
    o.permits = 20;
    generate(dir, o);
}

// Every sample directory holds the demo's installation texts: main menu A shows the about text,
// a permit prints with its notice, and an inspection that closes it with a certificate of
// occupancy prints the certificate's wording.
TEST(SampleDirectory, HoldsTheTextsThatMainMenuAAndThePrintoutsRead) {
    DataDir dir;
    generateSmall(dir);
    // Checks that the generated file equals the demo's byte for byte, then returns its first line
    // to look for in the program's output. An empty demo file makes at throw.
    const auto firstLine = [&](const std::string& name) {
        const std::string demo = slurp(fs::path(KIVARO61_SOURCE_DIR) / "demo" / name);
        EXPECT_EQ(dir.read(name), demo) << name;
        return std::string(splitLines(demo).at(0));
    };

    const ReplayRun about = replay(dir, "A<snap>");
    EXPECT_EQ(about.screen(1).text[0], rowAt(1, firstLine("info.txt")));

    const ReplayRun permit = replay(dir, "V1019<Enter>P1<Enter>");
    EXPECT_NE(permit.printed.find(firstLine("bpermit.txt") + "\r\n"), std::string::npos)
        << permit.printed;

    // Permit 1019 on 06-15-26, a final inspection without violations that issues the
    // certificate, by inspector 1.
    const ReplayRun certificate = replay(dir, "IR0101906152640000301<Enter><Enter>Y<snap>Y");
    // The snapshot is taken before the last Y, so it shows the question that this key answers.
    EXPECT_EQ(certificate.screen(1).bytes(7, 34, 14), "PRINT C OF O ?");
    EXPECT_NE(certificate.printed.find(firstLine("C-OF-O.txt") + "\r\n"), std::string::npos)
        << certificate.printed;
}

// The printed columns of the widest line: printable bytes, control strings and line ends left out.
std::size_t widestPrintedLine(const std::string& printed) {
    std::size_t widest = 0;
    std::size_t width = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        // Plain char may be signed, and then bytes from 0x80 up would be negative and escape the
        // count below.
        const auto c = static_cast<unsigned char>(printed[i]);
        if (c == 0x1b) {
            // An escape sequence is taken as two bytes, neither of which adds a column: ESC, E, A,
            // B counts as 2.
            ++i;  // and the command byte after it
        } else if (c == '\n' || c == '\r' || c == '\f') {
            // A carriage return alone also starts again at column 0, so text printed over the same
            // line is measured by itself and not added on.
            width = 0;
        } else if (c >= 0x20) {
            widest = std::max(widest, ++width);
        }
    }
    return widest;
}

// A Letter sheet holds 85 columns at 10 characters per inch; the sample's margin keeps a permit
// on it.
TEST(SampleDirectory, ItsPermitsPrintOnALetterSheetAtTenPerInch) {
    DataDir dir;
    generateSmall(dir);
    const ReplayRun permit = replay(dir, "V1019<Enter>P1<Enter>");
    // Without this check, output that lacks the permit could still meet the upper limit on width.
    ASSERT_NE(permit.printed.find("BUILDING PERMIT - NO. 01019"), std::string::npos);
    EXPECT_LE(widestPrintedLine(permit.printed), 85u) << permit.printed;
    EXPECT_GE(widestPrintedLine(permit.printed), 80u) << "the permit's rules run 80 columns";
}

TEST(SampleDirectory, KeepsAnInstallationTextAlreadyThere) {
    DataDir dir;
    // Unlike the data files, an existing installation text does not block the generation. It is
    // left as it is, and the texts that are absent are still added.
    dir.write("info.txt", "OUR OWN ABOUT TEXT\r\n");
    generateSmall(dir);
    EXPECT_EQ(dir.read("info.txt"), "OUR OWN ABOUT TEXT\r\n");
    EXPECT_TRUE(dir.exists("bpermit.txt"));
}

TEST(SampleDirectory, NumbersThePermitsUpTo99999AndNoFurther) {
    DataDir dir;
    SampleOptions o = options(3);
    o.permits = 50;
    // The last number is 99950 + 50 - 1 = 99999, the highest with five digits.
    o.firstPermitNumber = 99950;
    generate(dir, o);
    EXPECT_EQ(dir.read("HINUM.SAV"), "99999\r\n");
    EXPECT_EQ(dir.read("BUILDING.DBF").size(), 50u * 512u);
    const auto config = parseConfiguration(dir.read("KIVARO61.cfg"));
    ASSERT_TRUE(config);
    EXPECT_EQ(config->firstPermitNumber, 99950);

    DataDir other;
    other.remove("KIVARO61.cfg");
    // One permit more would need number 100000. The options are reused with the first number
    // unchanged, and the refusal must come before any permit file is written.
    o.permits = 51;
    o.directory = other.path();
    EXPECT_FALSE(sample::permitNumbersFit(o));
    EXPECT_THROW(sample::writeSampleDirectory(hostFiles, o), sample::SampleError);
    EXPECT_FALSE(other.exists("BUILDING.DBF"));
}

}  // namespace
}  // namespace kv::test
