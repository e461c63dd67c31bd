#include <gtest/gtest.h>

#include <string>

#include "support/expected_screen.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;  // permit 1234 with first permit number 1000
const std::string kBlankRow(80, ' ');

// Permit 1234 on file and HINUM.SAV at 1234; the whole program runs from the main menu.
class PermitView : public ::testing::Test {
  protected:
    PermitView() { storeSample(dir); }

    ReplayRun view(std::string_view keys) { return replay(dir, "V" + std::string(keys)); }

    DataDir dir;
};

// The prompt screen: the range on row 2, the title box in blue on white, the prompt inside it
// in red on white, the way out on row 25.
const ExpectedScreen kPrompt{
    .text = R"(

                                                 RANGE  1000  to  1234






                              VIEW BUILDING PERMIT
                     ╔═════════════════════════════════════╗
                     ║                                     ║
                     ║    REVIEW PERMIT NUMBER ?           ║
                     ║                                     ║
                     ╚═════════════════════════════════════╝










                              Q - QUIT THIS SECTION
)",
    .roles = R"(

                                                 MMMMMMMMMMMMMMMMMMMMMM.






                              MMMMMMMMMMMMMMMMMMMM.
                     MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM.
                     M.                                    M.
                     M.   PPPPPPPPPPPPPPPPPPPPPPP.         M.
                     M.                                    M.
                     MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM.










                             KKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {12, 50},
};

const ExpectedScreen& kViewed = sampleInPermitView();

// The same with another legal description (item C, 13 characters shown of the sample's).
ExpectedScreen withLegalDescription(std::string_view text) {
    std::string shown(text);
    shown.resize(13, ' ');
    return over(kViewed, {{3, 56, shown, 'S'}}, {25, 77});
}

TEST_F(PermitView, PromptScreenShowsTheRangeAndAsksForANumber) {
    EXPECT_TRUE(showsScreen(view("<snap>").screen(1), kPrompt));
}

TEST_F(PermitView, RefusesNumbersOutOfRangeOrNotOnFile) {
    storeInSlot(dir, 2, PermitRecord::blank());  // permit 1001, deleted
    const struct {
        std::string_view answer;
        std::string_view message;
    } cases[] = {
        {"999", "NUMBER OUT OF RANGE - TRY AGAIN"},
        {"100000", "NUMBER OUT OF RANGE - TRY AGAIN"},
        {"", "NUMBER OUT OF RANGE - TRY AGAIN"},
        {"ABC", "NUMBER OUT OF RANGE - TRY AGAIN"},
        // Just above the number before the first: its slot would be 0, not a slot of the file.
        {"999.4", "NUMBER OUT OF RANGE - TRY AGAIN"},
        {"1001", "NUMBER NOT ON FILE - TRY AGAIN   "},   // deleted: all blanks
        {"1002", "NUMBER NOT ON FILE - TRY AGAIN   "},   // never written, inside the file
        {"5000", "NUMBER NOT ON FILE - TRY AGAIN   "},   // above the highest, past the end
        {"99999", "NUMBER NOT ON FILE - TRY AGAIN   "},  // the highest a permit can have
    };
    for (const auto& c : cases) {
        // The screen cleared in the prompt's red on white, the message above the frame of the
        // prompt screen drawn again; what was typed is gone.
        ExpectedScreen refused = over(kPrompt, {{8, 26, c.message, 'M'}}, {12, 50});
        refused.role = 'P';
        EXPECT_TRUE(showsScreen(view(std::string(c.answer) + "<Enter><snap>").screen(1), refused))
            << "answer " << c.answer;
    }
}

// A range that reaches the highest number a permit can have: with first number 1 permit 99999
// lies in slot 99999, far past 16 bits, and is shown; one past it is out of range.
TEST(PermitViewAtTheTop, ShowsPermit99999) {
    ConfigValues config;
    config.firstPermitNumber = "1";
    DataDir dir(config);
    PermitRecord top = samplePermit();
    top.permitNumber.set("99999");
    storeInSlot(dir, 99999, top);
    dir.write("HINUM.SAV", "99999\r\n");
    const ReplayRun run = replay(dir, "V<snap>99999<Enter><snap>V100000<Enter><snap>");
    EXPECT_EQ(run.screen(1).bytes(2, 50, 20), "RANGE  1  to  99999 ");
    EXPECT_TRUE(shows(run.screen(2),
                      {{1, 10, "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.99999B   "},
                       {3, 1, "(B)PROPERTY N0: 12-34-567-890"}}));
    EXPECT_EQ(run.screen(3).bytes(8, 26, 31), "NUMBER OUT OF RANGE - TRY AGAIN");
}

TEST_F(PermitView, AValidNumberAfterAMessageShowsThePermitWithoutIt) {
    const ReplayRun run = view("999<Enter>1234<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kViewed));
    EXPECT_EQ(run.screen(1).text[7], kBlankRow);
}

TEST_F(PermitView, QuitsWithQInEitherCase) {
    for (const std::string_view q : {"q", "Q", " q "}) {
        EXPECT_TRUE(showsScreen(view(std::string(q) + "<Enter><snap>").screen(1), mainMenuScreen()))
            << q;
    }
}

TEST_F(PermitView, ShowsThePermitOnTheSummaryPageWithItsKeyLine) {
    const ReplayRun run = view("1234<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kViewed));
}

TEST_F(PermitView, KeyLineIgnoresKeysItDoesNotOfferAndLeavesWithM) {
    const ReplayRun run = view("1234<Enter><snap>Ox<F1><Enter><snap>m<snap>");
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
}

TEST_F(PermitView, VAsksForAnotherPermit) {
    const ReplayRun run = view("1234<Enter>v<snap>Q<Enter><snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kPrompt));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST_F(PermitView, EditLeftWithoutAChangeShowsThePermitAgainWithoutTheSaveQuestion) {
    for (const std::string_view keys : {"EZ", "ez", "EA "}) {
        const ReplayRun run = view("1234<Enter>" + std::string(keys) + "<snap>M<snap>");
        EXPECT_TRUE(showsScreen(run.screen(1), kViewed)) << keys;
        EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen())) << keys;
    }
}

TEST_F(PermitView, EditAnsweredNoKeepsThePermitAsStored) {
    const std::string before = dir.read("BUILDING.DBF");
    const ReplayRun run = view("1234<Enter>ECNEW LEGAL<Enter><snap>X<snap>N<snap>");
    // The page drawn again with the change and the question blinking in place of the key line.
    const ExpectedScreen question =
        over(sampleSummaryScreen("", 1),
             {{3, 56, "NEW LEGAL    ", 'S'}, {25, 24, "   SAVE THIS EDIT ?     (Y/N)   ", 'A'}},
             {25, 56});
    EXPECT_TRUE(showsScreen(run.screen(1), question));
    EXPECT_TRUE(showsScreen(run.screen(2), question));  // other keys are ignored
    EXPECT_TRUE(showsScreen(run.screen(3), kViewed));
    EXPECT_EQ(dir.read("BUILDING.DBF"), before);
}

TEST_F(PermitView, EditAnsweredYesStoresItAndKeepsThePermitOnScreen) {
    const std::size_t sizeBefore = dir.read("BUILDING.DBF").size();
    const ReplayRun run = view("1234<Enter>ECNEW LEGAL<Enter>y<snap>M<snap>");
    PermitRecord expected = samplePermit();
    expected.legalDescription.set("NEW LEGAL");
    EXPECT_EQ(storedPermit(dir, kSampleSlot).bytes(), expected.bytes());
    EXPECT_EQ(dir.read("BUILDING.DBF").size(), sizeBefore);
    EXPECT_TRUE(showsScreen(run.screen(1), withLegalDescription("NEW LEGAL")));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

// A slot holding the record of another number is shown as it is; its edit goes back into the
// slot it came from and leaves the permit of that number alone.
TEST_F(PermitView, SlotHoldingAnotherNumberIsShownAndSavedInPlace) {
    PermitRecord stray = samplePermit();
    stray.legalDescription.set("STRAY COPY");
    storeInSlot(dir, 5, stray);  // the slot of permit 1004
    const ReplayRun run = view("1004<Enter><snap>ECMOVED<Enter>Y");
    EXPECT_TRUE(showsScreen(run.screen(1), withLegalDescription("STRAY COPY")));
    EXPECT_EQ(storedPermit(dir, 5).legalDescription.trimmed(), "MOVED");
    EXPECT_EQ(storedPermit(dir, kSampleSlot).bytes(), samplePermit().bytes());
}

}  // namespace
}  // namespace kv::test
