/*
 * Plays the note dialog of the inspection menu and checks its screens, its beeps and the lines it
 * leaves in the permit's history file under inspect.fil. The fixture prepares the range of permit
 * numbers and the folder, and its run method puts the keys that open the dialog before those of
 * the test. Runs within one test share the same directory, so files last from one run to the next
 * unless the test removes them. The expected screens are built by laying changes over the one that
 * asks for the permit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/expected_screen.h"
#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// First permit 1 and highest 123 unless a test says otherwise; the history folder exists.
class PermitNotes : public ::testing::Test {
  protected:
    // The members are ready before this body runs, so the directory exists when HINUM.SAV is
    // written.
    PermitNotes() { highest("123"); }

    // Replaces the file whole; a test that needs a wider range calls this before its run.
    void highest(std::string_view number) { dir.write("HINUM.SAV", std::string(number) + "\r\n"); }
    ReplayRun run(std::string_view keys) { return replay(dir, "IN" + std::string(keys)); }
    // The file is named by five digits without an extension, such as 00007 for permit 7.
    std::string history(std::string_view file) const {
        return dir.read("inspect.fil/" + std::string(file));
    }
    bool hasHistory(std::string_view file) const {
        return dir.exists("inspect.fil/" + std::string(file));
    }

    // The lambda is called on the spot, so that the first permit number is already in the
    // configuration from which the directory is made.
    DataDir dir{[] {
        ConfigValues config;
        config.firstPermitNumber = "1";
        return config;
    }()};
    // A member only so that its initializer creates the folder. It must stay below dir, because
    // members are initialized in the order of their declaration and this one uses the path of dir.
    const bool folder = std::filesystem::create_directory(dir.path() / "inspect.fil");
};

// The dialog asks for the permit number inside its title box, the way out in bright white on
// black below.
const ExpectedScreen kAsksForPermit{
    .text = R"(








                              WRITE NOTE ON PERMIT
                     ╔═════════════════════════════════════╗
                     ║                                     ║
                     ║        PERMIT NUMBER ?              ║
                     ║                        *****        ║
                     ╚═════════════════════════════════════╝










                              Q - QUIT THIS SECTION
)",
    .roles = R"(











                          PPPPPPPPPPPPPPPPPPPP.
                                              PPPPP.











                             KKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {12, 47},
};

// Permit 7 accepted: the note is asked for below the box.
const ExpectedScreen kAsksForNote = over(kAsksForPermit,
                                         {{12, 47, "7", 'P'},
                                          {16, 28, "COMMENT (MAX. THREE LINES)", 'P'},
                                          {17, 28, std::string(26, '*'), 'P'},
                                          {25, 30, "PRESS ENTER WHEN DONE ", 'K'}},
                                         {18, 1});

// Each expected screen is the previous one with changes laid over it. The save question is 21
// cells from column 30, leaving the cursor at 51; the quit question is 14 cells from column 33,
// leaving it at 47, and covers the words of the save question.
TEST_F(PermitNotes, ScreensOfTheDialog) {
    const ReplayRun r = run("<snap>7<Enter><snap>He said hello<Enter><snap>Y<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), kAsksForPermit));
    EXPECT_TRUE(showsScreen(r.screen(2), kAsksForNote));
    // The questions blink in bright white on black over the key line.
    const ExpectedScreen save =
        over(kAsksForNote, {{18, 1, "He said hello", 'P'}, {25, 30, "     SAVE (Y/N)      ", 'A'}},
             {25, 51});
    EXPECT_TRUE(showsScreen(r.screen(3), save));
    EXPECT_TRUE(showsScreen(r.screen(4), over(save, {{25, 33, "  QUIT (Y/N)  ", 'A'}}, {25, 47})));
}

// Both ends of the range belong to it: 1 and 123 are taken, 0 and 124 refused. The value counts,
// not the text, so 007 is permit 7, and letters alone are refused like a number out of range.
TEST_F(PermitNotes, PermitNumbersOutsideTheRangeAreAskedAgain) {
    // The screen cleared in red on white, the message above the box drawn again in it, the
    // answer gone.
    ExpectedScreen again =
        over(kAsksForPermit, {{8, 26, "NUMBER OUT OF RANGE - TRY AGAIN", 'P'}}, {12, 47});
    again.role = 'P';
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
        // The beep goes with the refusal and must be absent when the number is taken.
        EXPECT_EQ(r.logged("beep"), !c.inRange) << c.typed;
        if (c.inRange) {
            EXPECT_EQ(s.bytes(16, 28, 26), "COMMENT (MAX. THREE LINES)") << c.typed;
        } else {
            EXPECT_TRUE(showsScreen(s, again)) << c.typed;
        }
    }
}

// An empty answer means leaving, not an error, hence no message and no beep.
TEST_F(PermitNotes, QOrAnEmptyAnswerQuitsToTheInspectionMenu) {
    for (const std::string_view typed : {"q", "Q", ""}) {
        const ReplayRun r = run(std::string(typed) + "<Enter><snap>");
        EXPECT_TRUE(showsScreen(r.screen(1), inspectionMenuScreen())) << typed;
        EXPECT_FALSE(r.logged("beep")) << typed;
    }
}

TEST_F(PermitNotes, TheNoteGoesToTheHistoryFileNamedByTheNumbersValue) {
    // The usual highest number, 123, would refuse permit 12345 before a note could be typed.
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
        // Three of the cases write to 12345 and two to 00007; since notes are appended, a file
        // left behind would add its line to the next case.
        std::filesystem::remove(dir.path() / "inspect.fil" / c.file);
    }
    // Every expected file has been removed by now, so anything still here would have been created
    // under another name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "inspect.fil"));
    EXPECT_FALSE(dir.exists("x"));
}

// Double quotes enclose each field of a history line, so one inside the note would end the field
// early.
TEST_F(PermitNotes, DoubleQuotesAreStoredAsTildes) {
    run("7<Enter>He said \"OK\"<Enter>YY");
    EXPECT_EQ(history("00007"), "\"00007122226*\",\"He said ~OK~\"\r\n");
}

// Keys other than Y and N are passed over and the question waits: in "xN" the N decides, in "xy"
// the y. Saved or not, the quit question follows.
TEST_F(PermitNotes, OnlyYesAtTheSaveQuestionWrites) {
    const struct {
        std::string_view keys;
        bool saves;
    } cases[] = {{"N", false}, {"n", false}, {"Y", true}, {"y", true}, {"xN", false}, {"xy", true}};
    for (const auto& c : cases) {
        const ReplayRun r = run("7<Enter>a note<Enter>" + std::string(c.keys) + "<snap>");
        EXPECT_EQ(hasHistory("00007"), c.saves) << c.keys;
        EXPECT_EQ(r.screen(1).bytes(25, 33, 14), "  QUIT (Y/N)  ") << c.keys;
        // Without this a note saved by "y" would still be there when "xN" is checked. Removing a
        // file that does not exist is no error, so the refusing cases need no exception.
        std::filesystem::remove(dir.path() / "inspect.fil" / "00007");
    }
}

TEST_F(PermitNotes, NoAtTheQuitQuestionAsksForAnotherPermit) {
    // An earlier entry is on file, to show that saving appends and leaves it as it was.
    dir.write("inspect.fil/00007", "\"00007010126*\",\"Inspection call. \"\r\n");
    // The N goes back for a second note on the same permit; the x at the last quit question is
    // ignored until Y leaves.
    const ReplayRun r = run("7<Enter>first<Enter>YN<snap>7<Enter>second<Enter>Yx<snap>Y<snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), kAsksForPermit));       // the screen was cleared
    EXPECT_EQ(r.screen(2).bytes(25, 33, 14), "  QUIT (Y/N)  ");  // other keys are ignored
    EXPECT_TRUE(showsScreen(r.screen(3), inspectionMenuScreen()));
    EXPECT_EQ(history("00007"),
              "\"00007010126*\",\"Inspection call. \"\r\n"
              "\"00007122226*\",\"first\"\r\n"
              "\"00007122226*\",\"second\"\r\n");
}

TEST_F(PermitNotes, AMissingHistoryFolderGivesTheErrorScreen) {
    // This call removes a folder only when it is empty, which it is before the first note.
    std::filesystem::remove(dir.path() / "inspect.fil");
    // The note can be typed in full; the missing folder comes to light only when Y saves it.
    const ReplayRun r = run("7<Enter>lost<Enter>Y<snap> <snap>");
    EXPECT_TRUE(showsScreen(r.screen(1), errorScreen(76, 3510, "PATH NOT FOUND")));
    EXPECT_TRUE(showsScreen(r.screen(2), mainMenuScreen()));
}

}  // namespace
}  // namespace kv::test
