#include "utilities/inspector_corrections.h"

#include <gtest/gtest.h>

#include <string>

#include "support/expected_screen.h"
#include "support/inspection_data.h"
#include "support/journal_terminal.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

const std::string kIndent(30, ' ');

// The list as the add writes it, and as older lists may hold it: without the indent, with LF
// alone, with blank lines.
TEST(ListWithName, ReplacesTheInspectorsLineAndKeepsEveryOtherByte) {
    const struct {
        std::string_view list;
        std::size_t number;
        std::optional<std::string_view> replaced;
    } cases[] = {
        {"01-----ANNA\r\n02-----BOB\r\n03-----CARLA\r\n", 2,
         "01-----ANNA\r\n                              02-----ROBERT\r\n03-----CARLA\r\n"},
        {"01-----ANNA\n\n   02-----BOB\n", 2,
         "01-----ANNA\n\n                              02-----ROBERT\n"},
        {"01-----ANNA\r\n02-----BOB", 2,
         "01-----ANNA\r\n                              02-----ROBERT"},
        {"01-----ANNA\r\n02-----BOB\r\n", 1,
         "                              01-----ROBERT\r\n02-----BOB\r\n"},
        {"01-----ANNA\r\n02-----BOB\r\n", 3, std::nullopt},  // no such inspector
        {"01-----ANNA\r\n02-----BOB\r\n", 0, std::nullopt},
        {"01-----ANNA,02-----BOB\r\n", 2, std::nullopt},  // two items on one line
        {"01-----ANNA\r\n\x1a"
         "02-----BOB\r\n",
         2, std::nullopt},  // read no further
    };
    for (const auto& c : cases) {
        const auto replaced = listWithName(c.list, c.number, "ROBERT");
        if (c.replaced) {
            EXPECT_EQ(replaced, std::string(*c.replaced)) << c.list << " " << c.number;
        } else {
            EXPECT_FALSE(replaced) << c.list << " " << c.number;
        }
    }
}

class InspectorChanges : public ::testing::Test {
  protected:
    InspectorChanges() {
        prepareInspections(dir);  // 01 ANNA BELL, 02 BOB CHEN, 03 CARLA DIAZ
    }
    std::string list() const { return dir.read("INSPECTR.LST"); }

    DataDir dir;
};

// The heading in bright white on blue, the numbers in blue on white, the prompts and what is
// typed in red on white; the name of the inspector chosen in blue on white.
TEST_F(InspectorChanges, CorrectingANameShowsItThenAsksForTheNewOne) {
    const ReplayRun run = replay(dir, "UN2<Enter><snap>BOB CHENG<Enter><snap>Y<snap>");
    constexpr std::string_view kNumberPrompt = " Enter number of inspector (Q to quit) ? 2";
    constexpr std::string_view kNamePrompt = " Enter corrected name (max. 20 characters) ? ";
    const ExpectedScreen screen{
        .text = numberedRows({{5, line({{28, "CORRECT NAME OF AN INSPECTOR"}})},
                              {8, line({{28, "Inspectors are numbered 01 to 03."}})},
                              {10, line({{8, kNumberPrompt}})},
                              {11, line({{49, "**"}})},
                              {13, line({{28, "Inspector 02 is BOB CHEN."}})},
                              {15, line({{8, kNamePrompt}})},
                              {16, line({{53, std::string(20, '*')}})}}),
        .roles = numberedRows({{5, line({{28, std::string(28, 'B')}})},
                               {10, line({{8, std::string(kNumberPrompt.size(), 'P')}})},
                               {11, line({{49, "PP."}})},
                               {15, line({{8, std::string(kNamePrompt.size(), 'P')}})},
                               {16, line({{53, std::string(20, 'P')}})}}),
        .cursor = {15, 53},
    };
    EXPECT_TRUE(showsScreen(run.screen(1), screen));
    EXPECT_TRUE(
        shows(run.screen(2), {{15, 53, "BOB CHENG"}, {25, 29, "  OK TO CORRECT? (Y/N)  "}}));
    // The line in the list's format, the others as they were.
    EXPECT_EQ(list(),
              "01-----ANNA BELL\r\n" + kIndent + "02-----BOB CHENG\r\n03-----CARLA DIAZ\r\n");
    const JournalContents journal = journalOf(dir);
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].entry.action, "inspector corrected");
    EXPECT_TRUE(journal.entries[0].done.has_value());
}

TEST_F(InspectorChanges, NothingChangesWithoutANameAndAYes) {
    const std::string before = list();
    const std::string_view keyCases[] = {
        "UN2<Enter>BOB CHENG<Enter>N",  // no
        "UN2<Enter><Enter>",            // no name
        "UN<Enter>",
        "UNq<Enter>",  // no inspector chosen
        "UR2<Enter>N",
    };
    for (const std::string_view keys : keyCases) {
        const ReplayRun run = replay(dir, std::string(keys) + "<snap>");
        EXPECT_TRUE(shows(run.last(), {{5, 37, "UTILITIES"}})) << keys;
        EXPECT_EQ(list(), before) << keys;
    }
    EXPECT_TRUE(journalOf(dir).entries.empty());
}

TEST_F(InspectorChanges, ANumberNotOnTheListIsAskedAgain) {
    const ReplayRun run = replay(dir, "UN4<Enter><snap>0<Enter><snap>2<Enter><snap>");
    for (std::size_t n : {1u, 2u}) {
        EXPECT_TRUE(shows(run.screen(n), {{12, 20, "NO INSPECTOR OF THAT NUMBER - TRY AGAIN"}}));
    }
    EXPECT_TRUE(shows(run.screen(3), {{13, 28, "Inspector 02 is BOB CHEN."}}));
}

TEST_F(InspectorChanges, ARetiredInspectorKeepsTheNumberAndTheNameCarriesTheMark) {
    const ReplayRun run = replay(dir, "UR3<Enter><snap>Y<snap>");
    EXPECT_TRUE(shows(run.screen(1), {{5, 28, "RETIRE AN INSPECTOR"},
                                      {13, 28, "Inspector 03 is CARLA DIAZ."},
                                      {25, 29, "  OK TO RETIRE?  (Y/N)  "}}));
    EXPECT_EQ(list(), "01-----ANNA BELL\r\n02-----BOB CHEN\r\n" + kIndent +
                          "03-----CARLA DIAZ (RETIRED)\r\n");
    EXPECT_EQ(journalOf(dir).entries.at(0).entry.action, "inspector retired");

    // Retired once is retired: nothing more is written.
    const ReplayRun again = replay(dir, "UR3<Enter><snap> ");
    EXPECT_TRUE(shows(again.screen(1), {{15, 28, "This inspector is retired already."}}));
    EXPECT_EQ(journalOf(dir).entries.size(), 1u);

    // A corrected name stays retired.
    replay(dir, "UN3<Enter>CARLA DIAZ-ROSS<Enter>Y");
    EXPECT_EQ(list(), "01-----ANNA BELL\r\n02-----BOB CHEN\r\n" + kIndent +
                          "03-----CARLA DIAZ-ROSS (RETIRED)\r\n");
}

// The retired number is refused for a new result; the results it signed keep the name.
TEST_F(InspectorChanges, AReportCannotNameARetiredInspectorAndTheHistoryKeepsTheName) {
    const std::string history = quoted("0123412012640000103", "ROUGH OK");
    dir.write(historyName("01234"), history);
    const ReplayRun run = replay(dir,
                                 "UR3<Enter>YQ"                               // retired
                                 "IR0123412222640000203<Enter><snap> <snap>"  // refused
                                 "Q<Enter>QV1234<Enter>B<snap>");
    EXPECT_TRUE(shows(run.screen(1),
                      {{6, 40, "0123412222640000203"},
                       {10, 11, "INSPECTOR 03 IS RETIRED: NO NEW RESULT CAN NAME THIS NUMBER."},
                       {12, 27, "PRESS ANY KEY TO TRY AGAIN."}}));
    EXPECT_TRUE(run.logged("beep"));
    // The entry screen again, for another data string.
    EXPECT_TRUE(
        shows(run.screen(2), {{6, 20, "ENTER DATA STRING - "}, {10, 1, std::string(80, ' ')}}));
    EXPECT_EQ(dir.read(historyName("01234")), history);
    EXPECT_EQ(storedPermit(dir, 235).permitStatus.str(), "1");
    // Page 2 of the permit.
    EXPECT_TRUE(shows(run.screen(3), {{4, 1, "INSP. BY CARLA DIAZ (RETIRED)"}}));
}

}  // namespace
}  // namespace kv::test
