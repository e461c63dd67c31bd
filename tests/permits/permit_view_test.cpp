#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"

namespace kv::test {
namespace {

constexpr std::int32_t kSampleSlot = 235;  // permit 1234 with first permit number 1000
const std::string kBlankRow(80, ' ');

// Permit 1234 on file and HINUM.SAV at 1234; the whole program runs from the main menu.
class PermitView : public ::testing::Test {
  protected:
    PermitView() {
        dir.write("HINUM.SAV", "1234\r\n");
        storePermits(dir, {samplePermit()});
    }

    ReplayRun view(std::string_view keys) { return replay(dir, "V" + std::string(keys)); }

    DataDir dir;
};

::testing::AssertionResult showsPromptScreen(const ScreenSnapshot& s) {
    return shows(
        s,
        {{9, 31, "VIEW BUILDING PERMIT"}, {10, 22, "\xC9"}, {12, 27, "REVIEW PERMIT NUMBER ? "}});
}

::testing::AssertionResult showsSampleWithKeyLine(const ScreenSnapshot& s) {
    return shows(
        s, {{1, 10, "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01234B   "},
            {25, 5, " V - VIEW ANOTHER   E - EDIT   M - MAIN MENU   P - PRINT   B - SEE BACK "}});
}

TEST_F(PermitView, PromptScreenShowsTheRangeAndAsksForANumber) {
    const ScreenSnapshot prompt = view("<snap>").screen(1);
    EXPECT_TRUE(showsPromptScreen(prompt));
    EXPECT_EQ(prompt.bytes(2, 50, 22), "RANGE  1000  to  1234 ");
    EXPECT_EQ(prompt.bytes(25, 30, 23), " Q - QUIT THIS SECTION ");
    EXPECT_EQ(prompt.attr(9, 31), 0x71);
    EXPECT_EQ(prompt.attr(2, 50), 0x71);
    EXPECT_EQ(prompt.attr(25, 30), 0x0F);
    EXPECT_EQ(prompt.attr(12, 27), 0x74);
    EXPECT_EQ(prompt.border, 1);
    EXPECT_EQ(prompt.cursorRow, 12);
    EXPECT_EQ(prompt.cursorColumn, 50);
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
        const ScreenSnapshot s = view(std::string(c.answer) + "<Enter><snap>").screen(1);
        // The message stays above the frame of the prompt screen drawn again.
        EXPECT_EQ(s.bytes(8, 26, static_cast<int>(c.message.size())), c.message)
            << "answer " << c.answer;
        EXPECT_EQ(s.attr(8, 26), 0x71) << "answer " << c.answer;
        EXPECT_TRUE(showsPromptScreen(s)) << "answer " << c.answer;
        // Drawn again over the cleared screen: what was typed is gone.
        EXPECT_EQ(s.bytes(12, 50, 10), "          ") << "answer " << c.answer;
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
    EXPECT_TRUE(showsSampleWithKeyLine(run.screen(1)));
    EXPECT_EQ(run.screen(1).text[7], kBlankRow);
}

TEST_F(PermitView, QuitsWithQInEitherCase) {
    for (const std::string_view q : {"q", "Q", " q "}) {
        EXPECT_TRUE(showsMainMenu(view(std::string(q) + "<Enter><snap>").screen(1))) << q;
    }
}

TEST_F(PermitView, ShowsThePermitOnTheSummaryPageWithItsKeyLine) {
    const ReplayRun run = view("1234<Enter><snap>");
    const ScreenSnapshot& s = run.screen(1);
    EXPECT_TRUE(showsSampleWithKeyLine(s));
    EXPECT_EQ(s.bytes(3, 1, 29), "(B)PROPERTY N0: 12-34-567-890");
    EXPECT_EQ(s.attr(3, 1), 0x30);
    EXPECT_EQ(s.attr(25, 5), 0x0F);
    EXPECT_EQ(s.border, 1);
}

TEST_F(PermitView, KeyLineIgnoresKeysItDoesNotOfferAndLeavesWithM) {
    const ReplayRun run = view("1234<Enter><snap>Ox<F1><Enter><snap>m<snap>");
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);
    EXPECT_TRUE(showsMainMenu(run.screen(3)));
}

TEST_F(PermitView, VAsksForAnotherPermit) {
    const ReplayRun run = view("1234<Enter>v<snap>Q<Enter><snap>");
    EXPECT_TRUE(showsPromptScreen(run.screen(1)));
    EXPECT_EQ(run.screen(1).text[0], kBlankRow);
    EXPECT_TRUE(showsMainMenu(run.screen(2)));
}

TEST_F(PermitView, EditLeftWithoutAChangeShowsThePermitAgainWithoutTheSaveQuestion) {
    for (const std::string_view keys : {"EZ", "ez", "EA "}) {
        const ReplayRun run = view("1234<Enter>" + std::string(keys) + "<snap>M<snap>");
        EXPECT_TRUE(showsSampleWithKeyLine(run.screen(1))) << keys;
        EXPECT_TRUE(showsMainMenu(run.screen(2))) << keys;
    }
}

TEST_F(PermitView, EditAnsweredNoKeepsThePermitAsStored) {
    const std::string before = dir.read("BUILDING.DBF");
    const ReplayRun run = view("1234<Enter>ECNEW LEGAL<Enter><snap>X<snap>N<snap>");
    const ScreenSnapshot& question = run.screen(1);
    EXPECT_EQ(question.bytes(3, 38, 27), " (C)LEGAL DESCRIP.NEW LEGAL");
    EXPECT_EQ(question.bytes(25, 24, 32), "   SAVE THIS EDIT ?     (Y/N)   ");
    EXPECT_EQ(question.attr(25, 24), 0x8F);
    EXPECT_EQ(run.screen(2).text, question.text);  // other keys are ignored
    EXPECT_TRUE(showsSampleWithKeyLine(run.screen(3)));
    EXPECT_EQ(run.screen(3).bytes(3, 38, 31), " (C)LEGAL DESCRIP.LOT 5 BLOCK 2");
    EXPECT_EQ(dir.read("BUILDING.DBF"), before);
}

TEST_F(PermitView, EditAnsweredYesStoresItAndKeepsThePermitOnScreen) {
    const std::size_t sizeBefore = dir.read("BUILDING.DBF").size();
    const ReplayRun run = view("1234<Enter>ECNEW LEGAL<Enter>y<snap>M<snap>");
    PermitRecord expected = samplePermit();
    expected.legalDescription.set("NEW LEGAL");
    EXPECT_EQ(storedPermit(dir, kSampleSlot).bytes(), expected.bytes());
    EXPECT_EQ(dir.read("BUILDING.DBF").size(), sizeBefore);
    const ScreenSnapshot& saved = run.screen(1);
    EXPECT_TRUE(showsSampleWithKeyLine(saved));
    EXPECT_EQ(saved.bytes(3, 38, 27), " (C)LEGAL DESCRIP.NEW LEGAL");
    EXPECT_TRUE(showsMainMenu(run.screen(2)));
}

// A slot holding the record of another number is shown as it is; its edit goes back into the
// slot it came from and leaves the permit of that number alone.
TEST_F(PermitView, SlotHoldingAnotherNumberIsShownAndSavedInPlace) {
    PermitRecord stray = samplePermit();
    stray.legalDescription.set("STRAY COPY");
    storeInSlot(dir, 5, stray);  // the slot of permit 1004
    const ReplayRun run = view("1004<Enter><snap>ECMOVED<Enter>Y");
    EXPECT_TRUE(showsSampleWithKeyLine(run.screen(1)));
    EXPECT_EQ(run.screen(1).bytes(3, 38, 28), " (C)LEGAL DESCRIP.STRAY COPY");
    EXPECT_EQ(storedPermit(dir, 5).legalDescription.trimmed(), "MOVED");
    EXPECT_EQ(storedPermit(dir, kSampleSlot).bytes(), samplePermit().bytes());
}

}  // namespace
}  // namespace kv::test
