// Printouts kept as files (KIVARO61_PRINTER=pdf:FOLDER and the spool file), driven through the
// printing flows' keys: the files they leave, read back with poppler-utils, and the line that
// says where each went.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/data_dir.h"
#include "support/inspection_data.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kKeyLineColours = 0x0f;  // bright white on black

// The search goes on one character after each hit, so overlapping hits would count too.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

ReplayOptions printingTo(const std::string& setting) {
    ReplayOptions options;
    options.printerSetting = setting;
    return options;
}

// Each test gets a fixture of its own with the inspection data and the two notice texts in place.
// Several replays within one test share the directory, so what one of them leaves there is seen by
// the next.
class PrintoutsAsFiles : public ::testing::Test {
  protected:
    PrintoutsAsFiles() {
        prepareInspections(dir);
        dir.write("bpermit.txt", "KEEP THIS PERMIT POSTED ON THE SITE.\r\n");
        dir.write("C-OF-O.txt", "THE BUILDING MAY BE OCCUPIED.\r\n");
    }

    // The files of the folder in the data directory, by name; none when it is not there.
    std::vector<std::string> filesIn(const std::string& folder) const {
        std::vector<std::string> names;
        // Iterating over a folder that doesn't exist would throw, and a run that printed nothing
        // may not have made one.
        if (!fs::exists(dir.path() / folder)) return names;
        for (const auto& entry : fs::directory_iterator(dir.path() / folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no particular order, so the names are sorted to compare with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string pdfText(const std::string& file) const {
        // The "-" sends the text to standard output, and -layout keeps words in their columns, so
        // a phrase can be found as it stands on the page.
        return commandOutput("pdftotext -layout '" + (dir.path() / file).string() + "' -");
    }

    DataDir dir;
};

TEST_F(PrintoutsAsFiles, APrintJobIsOnePdfOfItsPagesAndTheScreenNamesIt) {
    const ReplayRun run = replay(dir, "V1234<Enter>P2<Enter><snap>", printingTo("pdf:printouts"));

    ASSERT_EQ(filesIn("printouts"), std::vector<std::string>{"20261222-000000-permit-01234.pdf"});
    const fs::path pdf = dir.path() / "printouts/20261222-000000-permit-01234.pdf";
    EXPECT_NE(commandOutput("pdfinfo '" + pdf.string() + "'").find("Pages:           2"),
              std::string::npos)
        << "two copies, a page each";
    const std::string text = pdfText("printouts/20261222-000000-permit-01234.pdf");
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(count(text, "\f"), 2u);
    EXPECT_EQ(count(text, "CITY OF SPRINGFIELD BUILDING PERMIT - NO. 01234"), 2u) << text;
    EXPECT_EQ(count(text, "KEEP THIS PERMIT POSTED ON THE SITE."), 2u);
    EXPECT_EQ(count(text, "ADDRESS: 415 ELM STREET"), 2u);

    // Back at the permit view: its key line stays, the note takes the empty row above it.
    const ScreenSnapshot& view = run.screen(1);
    EXPECT_TRUE(shows(view, {{1, 16, "BUILDING PERMIT DATA SUMMARY"}}));
    // The rows of text count from 0, so this is row 24, while attr counts rows and columns from 1.
    EXPECT_EQ(view.text[23],
              line({{10, " PRINTOUT SAVED AS printouts/20261222-000000-permit-01234.pdf "}}));
    EXPECT_EQ(
        view.text[24],
        line({{6, "V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK"}}));
    // The note is 62 characters long with its blank at each end, which centres it on columns 10 to
    // 71 of 80. The blanks must have the key line's colours too.
    for (int column = 10; column <= 71; ++column) {
        EXPECT_EQ(view.attr(24, column), kKeyLineColours) << "column " << column;
    }
}

TEST_F(PrintoutsAsFiles, TheNoteTakesAnEmptyBottomRowOfTheNextScreenThatWaits) {
    dir.write("INSPCALL.FIL", quoted("01234122226*", "Inspection call. FOOTINGS"));
    const struct {
        const char* what;
        const char* keys;
        int row;  // of the note; 0: not shown yet
        int column;
    } cases[] = {
        {"the permit view keeps row 25 for its keys", "V1234<Enter>P1<Enter><snap>", 24, 10},
        {"the inspection menu leaves row 25 empty", "IP <snap>", 25, 14},
        {"page 2 keeps row 25 for its keys", "V1234<Enter>BP<snap>", 24, 10},
        // The full list of hits leaves no row: the next screen that waits shows the note.
        {"a full list of hits", "SFPAAAC<snap>", 0, 0},
        {"the screen after the list of hits", "SFPAAAC<snap>M<snap>", 25, 11},
    };
    for (const auto& c : cases) {
        const ReplayRun run = replay(dir, c.keys, printingTo("pdf:printouts"));
        // A replay adds the last screen after those of the snapshots, so the one before it belongs
        // to the last <snap> of the keys. With too few screens, at() throws instead of reading
        // outside the list.
        const ScreenSnapshot& screen = run.screens.at(run.screens.size() - 2);
        // Every row is looked at, so a note shown twice or in the wrong place fails as well. Row 0
        // matches none of them, which makes that case demand a screen without the note.
        for (int row = 1; row <= kScreenRows; ++row) {
            const bool note =
                screen.text[static_cast<std::size_t>(row - 1)].find(
                    "PRINTOUT SAVED AS printouts/20261222-000000-") != std::string::npos;
            EXPECT_EQ(note, row == c.row) << c.what << ": row " << row;
        }
        if (c.row > 0) {
            // The search text begins with the note's leading blank, so the expected column is that
            // of the blank and not of the P; find counts from 0, hence the 1 taken off.
            EXPECT_EQ(screen.text[static_cast<std::size_t>(c.row - 1)].find(" PRINTOUT SAVED AS "),
                      static_cast<std::size_t>(c.column - 1))
                << c.what;
            EXPECT_EQ(screen.attr(c.row, c.column), kKeyLineColours) << c.what;
        }
        fs::remove_all(dir.path() / "printouts");
    }
}

TEST_F(PrintoutsAsFiles, EveryPrintingFlowNamesItsKindOfPrintout) {
    dir.write("INSPCALL.FIL", quoted("01234122226*", "Inspection call. FOOTINGS"));
    // The files are listed in sorted order: the summary's second printout, "-2.pdf", comes before
    // the first, ".pdf", because '-' sorts before '.'.
    const struct {
        const char* what;
        const char* keys;
        std::vector<std::string> files;
    } cases[] = {
        {"the permit", "V1234<Enter>P1<Enter>", {"20261222-000000-permit-01234.pdf"}},
        {"a certificate of occupancy, from the permit edit",
         "V1234<Enter>EU3<Enter>Y",
         {"20261222-000000-certificate-01234.pdf"}},
        {"the inspection history", "V1234<Enter>BP", {"20261222-000000-history-01234.pdf"}},
        {"the field inspection forms", "IP ", {"20261222-000000-forms.pdf"}},
        {"the full search's list", "SFPAAAC", {"20261222-000000-searchlist.pdf"}},
        {"the summary and its permit numbers",
         "RS12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> Y",
         {"20261222-000000-summary-2.pdf", "20261222-000000-summary.pdf"}},
        {"the census report",
         "RCY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> N",
         {"20261222-000000-census.pdf"}},
        {"the inspection activity report",
         "RIY12-01-2026<Enter>12-31-2026<Enter><Enter><Enter>P",
         {"20261222-000000-activity.pdf"}},
        {"the custom report", "RR YAAAC Y", {"20261222-000000-custom.pdf"}},
        {"the census survey figures", "RFM12-2026<Enter><Enter>P", {"20261222-000000-census.pdf"}},
    };
    for (const auto& c : cases) {
        replay(dir, c.keys, printingTo("pdf:printouts"));
        EXPECT_EQ(filesIn("printouts"), c.files) << c.what;
        // The names carry the same date and time in each case, and the census report and the
        // survey figures even share a whole name. Files left over would be listed with the next
        // case's and could change the name it gets.
        fs::remove_all(dir.path() / "printouts");
    }
}

TEST_F(PrintoutsAsFiles, TheSpoolFileGetsEachPrintoutAsTheCaptureDoesAndTheScreenSaysSo) {
    const std::string keys = "V1234<Enter>P1<Enter><snap>BP<snap>";
    // The same keys run twice on the same data, first with the printer's bytes captured in memory
    // and then with the spool file, so the capture serves as the expected content.
    const ReplayRun captured = replay(dir, keys);
    const ReplayRun spooled = replay(dir, keys, printingTo("file:PRINTOUT.PRN"));

    EXPECT_EQ(dir.read("PRINTOUT.PRN"), captured.printed) << "the printer's bytes, no others";
    // The history's printout begins with its four line feeds (a plain printer sends no opening
    // strings), the permit's ends just before them.
    const std::size_t permit = captured.printed.find("\n\n\n\n          INSPECTION RECORD");
    // Without the heading the offset would be npos and the lengths worked out below meaningless,
    // so the test stops here.
    ASSERT_NE(permit, std::string::npos);
    const std::size_t history = captured.printed.size() - permit;
    // Each line gives a printout's offset, its length and its name. If the permit took 900 bytes
    // of 1500, the lines would begin "0 900" and "900 600", so the second starts where the first
    // ends.
    EXPECT_EQ(dir.read("PRINTOUT.PRN.jobs"),
              "0 " + std::to_string(permit) + " 20261222-000000-permit-01234\r\n" +
                  std::to_string(permit) + " " + std::to_string(history) +
                  " 20261222-000000-history-01234\r\n");
    EXPECT_EQ(spooled.screen(1).text[23], line({{24, " PRINTOUT APPENDED TO PRINTOUT.PRN "}}));
    EXPECT_EQ(spooled.screen(2).text[23], line({{24, " PRINTOUT APPENDED TO PRINTOUT.PRN "}}));
    // The captured run is the counterpart: with no file to name, none of its screens may show a
    // note.
    for (const ScreenSnapshot& screen : captured.screens) {
        for (const std::string& row : screen.text) {
            EXPECT_EQ(row.find("PRINTOUT"), std::string::npos) << "the capture names no file";
        }
    }
}

TEST_F(PrintoutsAsFiles, MoreThanTwentyCopiesAreAskedAboutFirst) {
    const std::string question = "        PRINT 21 COPIES ?  (Y/N)         ";
    // Twenty is the last count printed without asking and 21 the first that asks. The copies are
    // those printed in the end: after N a new count is typed, so "N3<Enter>" gives three and not
    // 21.
    const struct {
        const char* what;
        const char* keys;
        bool asked;
        std::size_t copies;
    } cases[] = {
        {"twenty copies are printed at once", "V1234<Enter>P20<Enter><snap>", false, 20},
        {"twenty-one, then Y", "V1234<Enter>P21<Enter><snap>Y", true, 21},
        {"twenty-one, then N and three", "V1234<Enter>P21<Enter><snap>N3<Enter>", true, 3},
        {"keys other than Y and N wait", "V1234<Enter>P21<Enter>X<snap>Y", true, 21},
    };
    for (const auto& c : cases) {
        const ReplayRun run = replay(dir, c.keys);
        // The single <snap> comes after the count, or after the X that must change nothing, so
        // this screen shows either the question or, when none is asked, the permit view again.
        const ScreenSnapshot& asking = run.screen(1);
        if (c.asked) {
            EXPECT_EQ(asking.text[24], line({{21, question}})) << c.what;
            // Column 21 is the first of the blanks that pad the question, so the padding is
            // checked to have the colours as well.
            EXPECT_EQ(asking.attr(25, 21), kKeyLineColours) << c.what;
            EXPECT_TRUE(shows(asking, {{10, 30, "HOW MANY COPIES ? 21"}})) << c.what;
        } else {
            EXPECT_TRUE(shows(asking, {{1, 16, "BUILDING PERMIT DATA SUMMARY"}})) << c.what;
        }
        // The heading stands once on each copy, so counting it counts the copies.
        EXPECT_EQ(count(run.printed, "BUILDING PERMIT - NO. 01234"), c.copies) << c.what;
    }
    // The replay ends right after N, with no new count given, to show the state in between: an
    // emptied count, a blank row 25 and nothing sent to the printer.
    const ReplayRun again = replay(dir, "V1234<Enter>P21<Enter>N<snap>");
    EXPECT_TRUE(shows(again.screen(1), {{10, 30, "HOW MANY COPIES ? "}}));
    EXPECT_EQ(again.screen(1).text[24], std::string(80, ' ')) << "the question is gone";
    EXPECT_EQ(again.printed, "") << "nothing printed before the count is given";
}

}  // namespace
}  // namespace kv::test
