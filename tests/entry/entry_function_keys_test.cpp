/*
 * Replays whole key scripts from the main menu and checks how F8, F9 and F10 leave or restart the
 * entry of a new permit. The scripts are built from the page scripts of the fixtures and stop at a
 * chosen field or screen, where the function key is pressed and a snap taken. The tests then
 * compare the snapshot and the data files: before S on the review page nothing may be written,
 * after it one record and the highest number must be there.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_fixtures.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_checks.h"

namespace kv::test {
namespace {

::testing::AssertionResult showsPageOne(const ScreenSnapshot& screen) {
    // The prompt at row 2, column 10 is enough to recognise the page; the number offered differs
    // between tests and is checked by them.
    return shows(screen, {{2, 10, "ENTER PERMIT NUMBER. - "}});
}

TEST(EntryFunctionKeys, F8LeavesForTheMainMenuWithoutWritingAnything) {
    // wholePermit ends with the blank that leaves the completion screen. The completion case cuts
    // off that last character so that F8 is pressed one screen earlier.
    const std::string toReview = wholePermit();
    const struct {
        std::string_view where;
        std::string script;
        bool saved;
    } cases[] = {
        {"page 1, before the first key of a field", "E<Enter>P-1<Enter><F8><snap>", false},
        {"page 3", script({"E<Enter>", kSiteAfterNumber, kOwnerPage, "<F8><snap>"}), false},
        {"page 5",
         script({"E<Enter>", kSiteAfterNumber, kOwnerPage, kApplicantSameAsOwner, kFeesPageDefaults,
                 "<Enter><F8><snap>"}),
         false},
        {"the completion screen", toReview.substr(0, toReview.size() - 1) + "<F8><snap>", false},
        {"the review page", toReview + "<F8><snap>", false},
        {"the print question", toReview + "S<F8><snap>", true},
        {"the do-another screen", toReview + "SN<F8><snap>", true},
    };
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, c.script);
        EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen())) << c.where;
        // One saved permit numbered 1000 fills slot 1, which is a single record of 512 bytes.
        // Without a save the data reads as empty.
        EXPECT_EQ(dir.read("BUILDING.DBF").size(), c.saved ? 512u : 0u) << c.where;
        EXPECT_EQ(dir.exists("HINUM.SAV"), c.saved) << c.where;
    }
}

TEST(EntryFunctionKeys, F9BeginsAgainAtPageOneWithTheNumberOfferedAgain) {
    const std::string toReview = wholePermit("1500<Enter>");
    const struct {
        std::string_view where;
        std::string script;
        std::string_view offered;
    } cases[] = {
        {"page 3", script({"E1500<Enter>", kSiteAfterNumber, kOwnerPage, "<F9><snap>"}), " 1123"},
        {"page 1, the property number", "E1500<Enter><F9><snap>", " 1123"},
        {"the review page", toReview + "<F9><snap>", " 1123"},
        // The permit saved is the highest now.
        {"the do-another screen", toReview + "SN<F9><snap>", " 1501"},
    };
    for (const auto& c : cases) {
        DataDir dir;
        // With 1122 as the highest number, 1123 is offered. Typing 1500 does not change that until
        // the permit is saved, so F9 before the save offers 1123 again and F9 after it offers
        // 1501.
        dir.write("HINUM.SAV", "1122\r\n");
        const ReplayRun run = replay(dir, c.script);
        const ScreenSnapshot& page = run.screen(1);
        EXPECT_TRUE(showsPageOne(page)) << c.where;
        EXPECT_EQ(page.bytes(2, 33, 5), c.offered) << c.where;
        // 0x1F is the colour of a field waiting with its default; an answered one would be red on
        // white.
        EXPECT_EQ(page.attr(2, 33), 0x1F) << c.where << ": the number waits to be answered";
        EXPECT_EQ(page.bytes(5, 10, 5), "     ") << c.where << ": nothing of the page before";
        EXPECT_EQ(page.bytes(25, 17, 46), " F8+ENTER = MAIN MENU    F9+ENTER = REDO PAGE ")
            << c.where;
    }
}

TEST(EntryFunctionKeys, F10AsksTheCurrentPageAgainAndKeepsTheEarlierPages) {
    DataDir dir;
    // The first F10 falls on page 1, where it has no effect, so the Enter after it still accepts
    // the offered number. The second comes at the date field of page 4, after four answers that
    // must be forgotten.
    const ReplayRun run =
        replay(dir, script({"E<F10><Enter>", kSiteAfterNumber,
                            "john<Enter>smith<Enter>1 elm<Enter><Enter><Enter><Enter>",
                            "mary<Enter>jones<Enter>2 oak<Enter><Enter><Enter><Enter>",
                            "3a<Enter>b2<Enter>100<Enter>20<Enter><F10><snap>", kFeesPageDefaults,
                            kRemarksDefaults, " <snap>S"}));
    const ScreenSnapshot& again = run.screen(1);
    // text counts rows from 0 and attr from 1, so text[1] and attr(2, 29) look at the same row.
    EXPECT_EQ(again.text[1], line({{2, "ENTER CONSTRUCTION TYPE. - "}, {29, "5B"}}));
    EXPECT_EQ(again.attr(2, 29), 0x1F) << "asked from its default";
    EXPECT_EQ(again.text[5], line({})) << "the fees are not shown yet";

    const ScreenSnapshot& review = run.screen(2);
    EXPECT_EQ(review.text[9], line({{1, "(J) John " + field("Smith", 15) + "     "},
                                    {41, "(M) Mary " + field("Jones", 15) + "     "}}));
    EXPECT_EQ(review.text[13], line({{1,
                                      "(P)CONST.TYPE 5B    (Q)USE GROUP R4    (R)FEES:  PERMIT-$0"
                                      "      PLAN REV.-$0    "}}));
    // Fourteen bytes from offset 313 hold construction type (2), use group (2), permit fee (5) and
    // plan review fee (5). The defaults 5B, R4, 0 and 0 are stored, not the 3a, b2, 100 and 20
    // typed before F10.
    EXPECT_EQ(dir.read("BUILDING.DBF").substr(313, 14), "5BR40    0    ");
}

TEST(EntryFunctionKeys, ActAfterEnterOnceTypingHasBegunAndDropTheAnswer) {
    const struct {
        std::string_view what;
        std::string script;
        int row;  // where the echo of the typing stands
        int column;
        std::string_view echo;
        bool toMainMenu;
    } cases[] = {
        // 123 would be refused as out of range if the answer were kept.
        {"F8 in the permit number", "E12<F8><snap>3<Enter><snap>", 2, 33, "12", true},
        {"F9 in the owner's last name",
         script({"E<Enter>", kSiteAfterNumber, "ann<Enter>le<F9><snap>e<Enter><snap>"}), 8, 32,
         "Le", false},
    };
    for (const auto& c : cases) {
        DataDir dir;
        const ReplayRun run = replay(dir, c.script);
        // Screen 1 is taken after the function key but before Enter, so the page must still be the
        // same with the typing in place.
        EXPECT_EQ(run.screen(1).bytes(c.row, c.column, 2), c.echo) << c.what << ": still typing";
        const ScreenSnapshot& after = run.screen(2);
        EXPECT_EQ(showsScreen(after, mainMenuScreen()), c.toMainMenu) << c.what;
        EXPECT_EQ(showsPageOne(after), !c.toMainMenu) << c.what;
        if (!c.toMainMenu) {
            // No highest number is on file here, so the number offered is the first one, 1000.
            EXPECT_EQ(after.bytes(2, 33, 5), " 1000") << c.what;
        }
        EXPECT_EQ(dir.read("BUILDING.DBF").size(), 0u) << c.what;
    }
}

}  // namespace
}  // namespace kv::test
