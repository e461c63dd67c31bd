#include <gtest/gtest.h>

#include <string>

#include "support/fault_screens.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

std::string lines(int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "INFO LINE " + std::to_string(n) + "\r\n";
    return text;
}

// The rows of a text viewer page that shows the info lines from to to, from row 1 on.
std::string pageRows(int from, int to) {
    std::string rows;
    for (int n = from; n <= to; ++n) rows += "\nINFO LINE " + std::to_string(n);
    return rows;
}

const std::string kViewerPrompt = "\n" + std::string(44, ' ');

TEST(AboutText, ShowsTwentyFourLinesAPage) {
    DataDir dir;
    dir.write("INFO.TXT", lines(1, 30));
    const ReplayRun run = replay(dir, "A<snap> <snap> ");
    // The first page in the colours of the main menu; the prompt in red on white.
    EXPECT_TRUE(showsScreen(
        run.screen(1), {.text = pageRows(1, 24) + kViewerPrompt + "...More...(any key)",
                        .roles = std::string(24, '\n') + kViewerPrompt + "PPPPPPPPPPPPPPPPPPPM",
                        .cursor = {25, 64}}));
    // Later pages in black on white.
    EXPECT_TRUE(showsScreen(
        run.screen(2), {.text = pageRows(25, 30) + std::string(19, '\n') + std::string(44, ' ') +
                                "... press any key",
                        .roles = std::string(24, '\n') + kViewerPrompt + "PPPPPPPPPPPPPPPPPV",
                        .role = 'V',
                        .cursor = {25, 62}}));
    EXPECT_TRUE(showsScreen(run.last(), mainMenuScreen()));
}

TEST(AboutText, OfExactlyOnePageAsksForNoMore) {
    DataDir dir;
    dir.write("info.txt", lines(1, 24));
    const ReplayRun run = replay(dir, "A<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1),
                            {.text = pageRows(1, 24) + kViewerPrompt + "... press any key",
                             .roles = std::string(24, '\n') + kViewerPrompt + "PPPPPPPPPPPPPPPPPM",
                             .cursor = {25, 62}}));
}

TEST(AboutText, MissingGivesTheGenericErrorScreen) {
    DataDir dir;
    const ReplayRun run = replay(dir, "A<snap> <snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), errorScreen(53, 1210, "FILE NOT FOUND")));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

// The notice of the modules in red on white inside the title box, the press-any-key prompt in
// the same colours.
const ExpectedScreen kOtherModules{
    .text = R"(




                              OTHER PERMIT MODULES
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║                                                          ║
          ║                                                          ║
          ║      MODULES FOR PLUMBING, ELECTRICAL AND MECHANICAL     ║
          ║                                                          ║
          ║      PERMITS ARE NOT PART OF THIS SYSTEM YET.            ║
          ║                                                          ║
          ║                                                          ║
          ║                                                          ║
          ║                                                          ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝





                                                 press any key...
)",
    .roles = R"(









                 PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

                 PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.











                                                 PPPPPPPPPPPPPPPP.
)",
    .cursor = {24, 66},
};

TEST(OtherPermitModules, ShowsTheNoticeAndGoesBackToTheMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "o<snap> <snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), kOtherModules));
    EXPECT_TRUE(showsScreen(run.screen(2), mainMenuScreen()));
}

TEST(Help, HandsTheMachineOverToTheDataDirectorysHelp) {
    DataDir dir;
    const ReplayRun run = replay(dir, "hXXX");
    EXPECT_TRUE(run.logged("handover " + (dir.path() / "HELP").string()));
    EXPECT_EQ(run.events.back(), "end");
    EXPECT_EQ(run.screens.size(), 1u);  // the run ended at the hand-over
}

// The framed question in blue on white, its answers in red on white.
const ExpectedScreen kExitQuestion{
    .text = R"(








               ╔════════════════════════════════════════════════╗
               ║                                                ║
               ║    DO YOU REALLY WANT TO EXIT THIS PROGRAM ?   ║
               ║                                                ║
               ║                     (Y/N)                      ║
               ║                                                ║
               ╚════════════════════════════════════════════════╝
)",
    .roles = R"(












                                     PPPPP.
)",
    .cursor = {13, 43},
};

TEST(ExitConfirmation, NStaysAndYEnds) {
    DataDir dir;
    const ReplayRun run = replay(dir, "Q<snap>x<snap>n<snap>Q<snap>yX");
    EXPECT_TRUE(showsScreen(run.screen(1), kExitQuestion));
    EXPECT_EQ(run.screen(2).text, run.screen(1).text);  // other keys are ignored
    EXPECT_TRUE(showsScreen(run.screen(3), mainMenuScreen()));
    ASSERT_EQ(run.screens.size(), 5u);  // Y ended the run before the last X
    // The program leaves a blank screen in white on black.
    EXPECT_TRUE(showsScreen(run.last(), {.role = 'D', .cursor = {1, 1}}));
}

}  // namespace
}  // namespace kv::test
