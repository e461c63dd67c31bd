#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

const std::string kBlankRecord(512, ' ');

PermitRecord permit(std::string_view number) {
    PermitRecord record = samplePermit();
    record.permitNumber.set(number);
    return record;
}

// Permits 1000 to 1002 on file, HINUM.SAV at 1002, and a history for 1001.
class DeletePermit : public ::testing::Test {
  protected:
    DeletePermit() {
        dir.write("HINUM.SAV", "1002\r\n");
        storePermits(dir, {permit("01000"), permit("01001"), permit("01002")});
        std::filesystem::create_directory(dir.path() / "inspect.fil");
        dir.write("inspect.fil/01001", "\"01001122226*\",\"a note\"\r\n");
        permitFile = dir.read("BUILDING.DBF");
    }

    ReplayRun run(std::string_view keys) { return replay(dir, "UD" + std::string(keys)); }
    std::string slot(std::int32_t n) const { return storedPermit(dir, n).bytes(); }

    DataDir dir;
    std::string permitFile;  // BUILDING.DBF as the test begins
};

::testing::AssertionResult showsDialog(const ScreenSnapshot& s) {
    return shows(s, {{9, 25, "    DELETE A PERMIT RECORD    "},
                     {14, 25, "ENTER PERMIT TO DELETE: "},
                     {25, 30, " Q - QUIT THIS SECTION "}});
}

::testing::AssertionResult showsUtilitiesMenu(const ScreenSnapshot& s) {
    return shows(s, {{5, 36, " UTILITIES"}});
}

TEST_F(DeletePermit, DialogShowsItsBannerAndAsksAboveTheAsterisks) {
    const ScreenSnapshot s = run("<snap>").screen(1);
    const std::string blanks(30, ' ');
    for (int row = 1; row <= 25; ++row) {
        std::string expected = line({});
        if (row == 9) expected = line({{25, "    DELETE A PERMIT RECORD    "}});
        if (row == 14) expected = line({{25, "ENTER PERMIT TO DELETE: "}, {54, "B"}});
        if (row == 15) expected = line({{49, "*****"}});
        if (row == 25) expected = line({{30, " Q - QUIT THIS SECTION "}});
        EXPECT_EQ(s.bytes(row, 1, 80), expected) << "row " << row;
    }
    for (int row = 8; row <= 10; ++row) {
        for (int column = 25; column <= 54; ++column) {
            EXPECT_EQ(s.attr(row, column), 0x1F) << row << "," << column;
        }
    }
    EXPECT_EQ(s.attr(8, 24), 0x71);
    EXPECT_EQ(s.attr(8, 55), 0x71);
    EXPECT_EQ(s.attr(14, 25), 0x74);
    EXPECT_EQ(s.attr(14, 54), 0x74);
    EXPECT_EQ(s.attr(15, 49), 0x74);
    EXPECT_EQ(s.attr(25, 30), 0x0F);
    EXPECT_EQ(s.attr(25, 52), 0x0F);
    EXPECT_EQ(s.border, 1);
    EXPECT_EQ(s.cursorRow, 14);
    EXPECT_EQ(s.cursorColumn, 49);
}

TEST_F(DeletePermit, RefusedAnswersStartTheDialogAgain) {
    const struct {
        std::string_view answer;
        bool refused;
    } cases[] = {
        {"123456", true}, {"001001", true},  // six characters, even for a permit on file
        {"", true},       {"0", true},       {"-5", true},
        {"ABC", true},    {"999", true},      // not above the number before the first
        {"999.4", true},                      // its slot would come before the first one
        {"100000", true}, {" 1000 ", false},  // the item answer drops the blanks: five characters
    };
    for (const auto& c : cases) {
        const ScreenSnapshot s = run(std::string(c.answer) + "<Enter><snap>").screen(1);
        if (c.refused) {
            EXPECT_TRUE(showsDialog(s)) << "answer " << c.answer;
            // Drawn again over a cleared screen: the answer is gone.
            EXPECT_EQ(s.bytes(14, 49, 6), "     B") << "answer " << c.answer;
        } else {
            EXPECT_EQ(s.bytes(25, 30, 22), " DELETE PERMIT? (Y/N) ") << "answer " << c.answer;
        }
        EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile) << "answer " << c.answer;
    }
}

TEST_F(DeletePermit, QLeavesForTheUtilitiesMenu) {
    for (const std::string_view answer : {"q", "Q", "  q  "}) {
        const ReplayRun r = run(std::string(answer) + "<Enter><snap>");
        EXPECT_TRUE(showsUtilitiesMenu(r.screen(1))) << "answer " << answer;
    }
}

TEST_F(DeletePermit, YesBlanksThePermitAndDeletesItsHistory) {
    const ReplayRun r = run("1001<Enter><snap>x<snap>y<snap>x<snap>Y<snap>");
    EXPECT_EQ(r.screen(1).bytes(25, 30, 22), " DELETE PERMIT? (Y/N) ");
    EXPECT_EQ(r.screen(1).attr(25, 30), 0x0F);
    EXPECT_EQ(r.screen(2).text, r.screen(1).text);  // other keys are ignored
    EXPECT_EQ(r.screen(3).bytes(25, 30, 22), "     QUIT?  (Y/N)     ");
    EXPECT_EQ(r.screen(3).attr(25, 30), 0x0F);
    EXPECT_EQ(r.screen(4).text, r.screen(3).text);
    EXPECT_TRUE(showsMainMenu(r.screen(5)));

    EXPECT_EQ(slot(2), kBlankRecord);
    EXPECT_EQ(slot(1), permit("01000").bytes());
    EXPECT_EQ(slot(3), permit("01002").bytes());
    EXPECT_FALSE(dir.exists("inspect.fil/01001"));
    EXPECT_EQ(dir.read("HINUM.SAV"), "1002\r\n");
}

TEST_F(DeletePermit, NoKeepsThePermitAndAsksWhetherToQuit) {
    const ReplayRun r = run("1001<Enter>n<snap>");
    EXPECT_EQ(r.screen(1).bytes(25, 30, 22), "     QUIT?  (Y/N)     ");
    EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile);
    EXPECT_TRUE(dir.exists("inspect.fil/01001"));
}

TEST_F(DeletePermit, NoToQuitStartsTheDialogForAnotherPermit) {
    const ReplayRun r = run("1001<Enter>YN<snap>1000<Enter>YY<snap>");
    EXPECT_TRUE(showsDialog(r.screen(1)));
    EXPECT_EQ(r.screen(1).bytes(14, 49, 5), "     ");
    EXPECT_TRUE(showsMainMenu(r.screen(2)));
    EXPECT_EQ(slot(1), kBlankRecord);
    EXPECT_EQ(slot(2), kBlankRecord);
    EXPECT_EQ(slot(3), permit("01002").bytes());
}

TEST_F(DeletePermit, APermitWithoutAHistoryGoesWithoutAWord) {
    // 1000 has no history file; in the second data directory there is no history folder at all.
    const ReplayRun r = run("1000<Enter>Y<snap>");
    EXPECT_EQ(r.screen(1).bytes(25, 30, 22), "     QUIT?  (Y/N)     ");
    EXPECT_EQ(r.screen(1).bytes(14, 25, 24), "ENTER PERMIT TO DELETE: ");
    EXPECT_EQ(slot(1), kBlankRecord);

    std::filesystem::remove_all(dir.path() / "inspect.fil");
    const ReplayRun noFolder = run("1002<Enter>Y<snap>");
    EXPECT_EQ(noFolder.screen(1).bytes(25, 30, 22), "     QUIT?  (Y/N)     ");
    EXPECT_EQ(noFolder.screen(1).bytes(14, 25, 24), "ENTER PERMIT TO DELETE: ");
    EXPECT_EQ(slot(3), kBlankRecord);
}

TEST_F(DeletePermit, TheHighestPermitGoneTheNextNewOneIsStillAboveIt) {
    const ReplayRun r = run("1002<Enter>YYE<snap>");
    EXPECT_EQ(slot(3), kBlankRecord);
    EXPECT_EQ(dir.read("HINUM.SAV"), "1002\r\n");
    EXPECT_EQ(r.screen(1).bytes(2, 10, 23), "ENTER PERMIT NUMBER. - ");
    EXPECT_EQ(r.screen(1).bytes(2, 33, 5), " 1003");
}

TEST_F(DeletePermit, TheQuestionShowsWhichPermitIsAboutToGo) {
    PermitRecord other = permit("01001");
    other.owner.firstName.set("ANN");
    other.owner.lastName.set("MONTGOMERY-WALL");
    other.streetNumber.set("1234567890");
    other.streetName.set("A VERY LONG STREET NAME X");
    storeInSlot(dir, 2, other);
    const ScreenSnapshot s = run("1001<Enter><snap>").screen(1);
    for (int row = 1; row <= 25; ++row) {
        std::string expected = line({});
        if (row == 9) expected = line({{25, "    DELETE A PERMIT RECORD    "}});
        if (row == 14) expected = line({{25, "ENTER PERMIT TO DELETE: 1001 B"}});
        if (row == 15) expected = line({{49, "*****"}});
        if (row == 17) expected = line({{25, "PERMIT NO. 01001B"}});
        if (row == 18) expected = line({{25, "OWNER      ANN MONTGOMERY-WALL"}});
        if (row == 19) expected = line({{25, "SITE       1234567890 A VERY LONG STREET NAME X"}});
        if (row == 25) expected = line({{30, " DELETE PERMIT? (Y/N) "}});
        EXPECT_EQ(s.bytes(row, 1, 80), expected) << "row " << row;
    }
    EXPECT_EQ(s.attr(17, 25), 0x71);
    EXPECT_EQ(s.attr(19, 71), 0x71);
}

// A slot past the end of the file, never written inside it, or deleted holds no permit: the
// dialog says so, as the permit view does, and asks again; nothing is written.
TEST_F(DeletePermit, ANumberWithoutAPermitIsNotOnFile) {
    storeInSlot(dir, 5, permit("01004"));        // slot 4, permit 1003, never written
    storeInSlot(dir, 6, PermitRecord::blank());  // permit 1005 deleted
    dir.write("inspect.fil/01003", "\"01003122226*\",\"a note\"\r\n");
    permitFile = dir.read("BUILDING.DBF");
    for (const std::string_view answer : {"1003", "1005", "1006", "1500", "99999"}) {
        const ReplayRun r =
            run(std::string(answer) + "<Enter><snap>Y<snap><Backspace>1002<Enter><snap>");
        const ScreenSnapshot& refused = r.screen(1);
        EXPECT_TRUE(showsDialog(refused)) << answer;
        EXPECT_EQ(refused.bytes(17, 1, 80), line({{25, "NUMBER NOT ON FILE - TRY AGAIN   "}}))
            << answer;
        EXPECT_EQ(refused.attr(17, 25), 0x71) << answer;
        EXPECT_EQ(refused.bytes(14, 49, 6), "     B") << answer;
        EXPECT_EQ(refused.cursorRow, 14) << answer;
        EXPECT_EQ(refused.cursorColumn, 49) << answer;
        // No question was asked: the Y is typed into the next answer.
        EXPECT_TRUE(showsDialog(r.screen(2))) << answer;
        EXPECT_EQ(r.screen(2).bytes(14, 49, 2), "Y ") << answer;
        // A permit on file puts its own lines over the message.
        EXPECT_EQ(r.screen(3).bytes(17, 1, 80), line({{25, "PERMIT NO. 01002B"}})) << answer;
        EXPECT_EQ(dir.read("BUILDING.DBF"), permitFile) << answer;
        EXPECT_TRUE(dir.exists("inspect.fil/01003")) << answer;
    }
}

}  // namespace
}  // namespace kv::test
