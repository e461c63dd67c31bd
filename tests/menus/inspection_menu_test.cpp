#include <gtest/gtest.h>

#include <string>

#include "support/inspection_data.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// Each choice comes back to the menu drawn again, without the due pass: a call that comes due
// meanwhile moves only when the menu is entered from the main menu again.
TEST(InspectionMenu, ChoicesComeBackToTheMenuWithoutTheDuePass) {
    const struct {
        std::string_view choice;
        std::string_view opened;  // a text of the screen it opens
        int row;
        int column;
        std::string_view leave;
    } cases[] = {
        {"c", "(ENTER BLANK, IF NOT KNOWN)", 13, 28, "q<Enter>"},
        {"C", "PERMIT NUMBER ? ", 11, 30, "12<Enter> Q<Enter>"},  // refused, then Q
        {"r", "ENTER DATA STRING - ", 6, 20, "Q<Enter>"},
        {"V", "--- CALLS FOR INSPECTION ---", 1, 27, " "},
        {"p", "NO REQUESTS FOR INSPECTION ON FILE.", 11, 23, " "},
    };
    const std::string due = quoted("12-22-2026", "01234120126*", "Inspection call. Post on ");
    const std::string call = quoted("01234120126*", "Inspection call. Post on ");
    for (const auto& c : cases) {
        DataDir dir;
        prepareInspections(dir);
        std::string callListBack;  // the call list when the menu is back
        const ReplayRun run = replay(
            dir,
            "I<snap>" + std::string(c.choice) + "<snap>" + std::string(c.leave) +
                "<snap>Q<snap>I<snap>",
            {}, [&](const ScreenSnapshot& s) {
                if (s.number == 1) dir.write("schedule.fil", due);
                if (s.number == 3)
                    callListBack = dir.exists("INSPCALL.FIL") ? dir.read("INSPCALL.FIL") : "";
            });
        EXPECT_TRUE(showsScreen(run.screen(1), inspectionMenuScreen())) << c.choice;
        EXPECT_EQ(run.screen(2).bytes(c.row, c.column, static_cast<int>(c.opened.size())), c.opened)
            << c.choice;
        EXPECT_TRUE(showsScreen(run.screen(3), inspectionMenuScreen())) << c.choice;
        EXPECT_EQ(callListBack, "") << c.choice;
        EXPECT_TRUE(showsScreen(run.screen(4), mainMenuScreen())) << c.choice;
        EXPECT_TRUE(showsScreen(run.screen(5), inspectionMenuScreen())) << c.choice;
        EXPECT_EQ(dir.read("INSPCALL.FIL"), call) << c.choice;
        EXPECT_EQ(dir.read("schedule.fil"), "") << c.choice;
    }
}

}  // namespace
}  // namespace kv::test
