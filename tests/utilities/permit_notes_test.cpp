#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/replay_run.h"
#include "support/screen_checks.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

// First permit 1 and highest 123 unless a test says otherwise; the history folder exists.
class PermitNotes : public ::testing::Test {
  protected:
    PermitNotes() { highest("123"); }

    void highest(std::string_view number) { dir.write("HINUM.SAV", std::string(number) + "\r\n"); }
    ReplayRun run(std::string_view keys) { return replay(dir, "IN" + std::string(keys)); }
    std::string history(std::string_view file) const {
        return dir.read("inspect.fil/" + std::string(file));
    }
    bool hasHistory(std::string_view file) const {
        return dir.exists("inspect.fil/" + std::string(file));
    }

    DataDir dir{[] {
        ConfigValues config;
        config.firstPermitNumber = "1";
        return config;
    }()};
    const bool folder = std::filesystem::create_directory(dir.path() / "inspect.fil");
};

::testing::AssertionResult asksForPermit(const ScreenSnapshot& s) {
    return shows(s, {{9, 31, "WRITE NOTE ON PERMIT"},
                     {10, 22, "\xC9"},
                     {12, 27, "    PERMIT NUMBER ? "},
                     {13, 47, "*****"}});
}

::testing::AssertionResult asksForNote(const ScreenSnapshot& s) {
    return shows(s, {{16, 28, "COMMENT (MAX. THREE LINES)"}});
}

::testing::AssertionResult showsInspectionMenu(const ScreenSnapshot& s) {
    return shows(s, {{9, 30, "N - NOTE IN RECORD"}});
}

TEST_F(PermitNotes, ScreensOfTheDialog) {
    const ReplayRun r = run("<snap>7<Enter><snap>He said hello<Enter><snap>Y<snap>");
    const ScreenSnapshot& permit = r.screen(1);
    EXPECT_TRUE(asksForPermit(permit));
    EXPECT_EQ(permit.bytes(14, 22, 39), "\xC8" + std::string(37, '\xCD') + "\xBC");
    EXPECT_EQ(permit.bytes(25, 1, 80), line({{30, " Q - QUIT THIS SECTION "}}));
    EXPECT_EQ(permit.attr(9, 31), 0x71);
    EXPECT_EQ(permit.attr(25, 30), 0x0F);
    EXPECT_EQ(permit.attr(12, 27), 0x74);
    EXPECT_EQ(permit.attr(13, 47), 0x74);
    EXPECT_EQ(permit.border, 1);
    EXPECT_EQ(permit.cursorRow, 12);
    EXPECT_EQ(permit.cursorColumn, 47);

    const ScreenSnapshot& note = r.screen(2);
    EXPECT_EQ(note.bytes(12, 47, 1), "7");
    EXPECT_EQ(note.bytes(17, 28, 26), std::string(26, '*'));
    EXPECT_EQ(note.bytes(25, 30, 23), "PRESS ENTER WHEN DONE  ");
    EXPECT_EQ(note.attr(16, 28), 0x74);
    EXPECT_EQ(note.attr(25, 30), 0x0F);
    EXPECT_EQ(note.cursorRow, 18);
    EXPECT_EQ(note.cursorColumn, 1);
    EXPECT_TRUE(asksForNote(note));

    EXPECT_EQ(r.screen(3).bytes(25, 30, 21), "     SAVE (Y/N)      ");
    EXPECT_EQ(r.screen(3).attr(25, 30), 0x8F);
    EXPECT_EQ(r.screen(3).bytes(18, 1, 13), "He said hello");
    EXPECT_EQ(r.screen(4).bytes(25, 33, 14), "  QUIT (Y/N)  ");
    EXPECT_EQ(r.screen(4).attr(25, 33), 0x8F);
}

TEST_F(PermitNotes, PermitNumbersOutsideTheRangeAreAskedAgain) {
    const struct {
        std::string_view typed;
        bool inRange;
    } cases[] = {
        {"0", false},   {"124", false}, {"99999", false}, {"-1", false},
        {"ABC", false}, {"1", true},    {"123", true},    {"007", true},
    };
    for (const auto& c : cases) {
        const ReplayRun r = run(std::string(c.typed) + "<Enter><snap>");
        const ScreenSnapshot& s = r.screen(1);
        EXPECT_EQ(static_cast<bool>(asksForNote(s)), c.inRange) << c.typed;
        EXPECT_EQ(r.logged("beep"), !c.inRange) << c.typed;
        if (c.inRange) continue;
        EXPECT_EQ(s.bytes(8, 1, 80), line({{26, "NUMBER OUT OF RANGE - TRY AGAIN"}})) << c.typed;
        EXPECT_EQ(s.attr(8, 26), 0x74) << c.typed;
        EXPECT_EQ(s.attr(9, 31), 0x74) << c.typed;  // the box drawn again in red on white
        EXPECT_TRUE(asksForPermit(s)) << c.typed;
        EXPECT_EQ(s.bytes(12, 47, 6), "      ") << c.typed;  // what was typed is gone
    }
}

TEST_F(PermitNotes, QOrAnEmptyAnswerQuitsToTheInspectionMenu) {
    for (const std::string_view typed : {"q", "Q", ""}) {
        const ReplayRun r = run(std::string(typed) + "<Enter><snap>");
        EXPECT_TRUE(showsInspectionMenu(r.screen(1))) << typed;
        EXPECT_FALSE(r.logged("beep")) << typed;
    }
}

TEST_F(PermitNotes, TheNoteGoesToTheHistoryFileNamedByTheNumbersValue) {
    highest("20000");
    const struct {
        std::string_view typed;
        std::string_view file;
    } cases[] = {
        {"7", "00007"},          {"12345", "12345"},
        {"012345", "12345"},      // six characters typed, the same permit
        {"12345/../x", "12345"},  // the value only: no text reaches the file name
        {"7.4", "00007"},
    };
    for (const auto& c : cases) {
        run(std::string(c.typed) + "<Enter>called the owner<Enter>YY");
        ASSERT_TRUE(hasHistory(c.file)) << c.typed;
        EXPECT_EQ(history(c.file),
                  "\"" + std::string(c.file) + "122226*\",\"called the owner\"\r\n")
            << c.typed;
        std::filesystem::remove(dir.path() / "inspect.fil" / c.file);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "inspect.fil"));
    EXPECT_FALSE(dir.exists("x"));
}

TEST_F(PermitNotes, DoubleQuotesAreStoredAsTildes) {
    run("7<Enter>He said \"OK\"<Enter>YY");
    EXPECT_EQ(history("00007"), "\"00007122226*\",\"He said ~OK~\"\r\n");
}

TEST_F(PermitNotes, OnlyYesAtTheSaveQuestionWrites) {
    const struct {
        std::string_view keys;
        bool saves;
    } cases[] = {{"N", false}, {"n", false}, {"Y", true}, {"y", true}, {"xN", false}, {"xy", true}};
    for (const auto& c : cases) {
        const ReplayRun r = run("7<Enter>a note<Enter>" + std::string(c.keys) + "<snap>");
        EXPECT_EQ(hasHistory("00007"), c.saves) << c.keys;
        EXPECT_EQ(r.screen(1).bytes(25, 33, 14), "  QUIT (Y/N)  ") << c.keys;
        std::filesystem::remove(dir.path() / "inspect.fil" / "00007");
    }
}

TEST_F(PermitNotes, NoAtTheQuitQuestionAsksForAnotherPermit) {
    dir.write("inspect.fil/00007", "\"00007010126*\",\"Inspection call. \"\r\n");
    const ReplayRun r = run("7<Enter>first<Enter>YN<snap>7<Enter>second<Enter>Yx<snap>Y<snap>");
    const ScreenSnapshot& again = r.screen(1);
    EXPECT_TRUE(asksForPermit(again));
    EXPECT_EQ(again.bytes(16, 1, 80), line({}));  // the screen was cleared
    EXPECT_EQ(again.bytes(8, 1, 80), line({}));
    EXPECT_EQ(again.attr(9, 31), 0x71);
    EXPECT_EQ(r.screen(2).bytes(25, 33, 14), "  QUIT (Y/N)  ");  // other keys are ignored
    EXPECT_TRUE(showsInspectionMenu(r.screen(3)));
    EXPECT_EQ(history("00007"),
              "\"00007010126*\",\"Inspection call. \"\r\n"
              "\"00007122226*\",\"first\"\r\n"
              "\"00007122226*\",\"second\"\r\n");
}

TEST_F(PermitNotes, AMissingHistoryFolderGivesTheErrorScreen) {
    std::filesystem::remove(dir.path() / "inspect.fil");
    const ReplayRun r = run("7<Enter>lost<Enter>Y<snap> <snap>");
    EXPECT_EQ(r.screen(1).bytes(10, 10, 62),
              "ERROR 76 HAS OCCURRED IN LINE 3510 . HIT ANY KEY TO TRY AGAIN.");
    EXPECT_TRUE(showsMainMenu(r.screen(2)));
}

}  // namespace
}  // namespace kv::test
