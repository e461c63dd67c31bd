#include <gtest/gtest.h>

#include <string>

#include "support/replay_run.h"

namespace kv::test {
namespace {

std::string lines(int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "INFO LINE " + std::to_string(n) + "\r\n";
    return text;
}

std::string row(const ScreenSnapshot& snap, int r) {
    return snap.text[static_cast<std::size_t>(r - 1)];
}

TEST(AboutText, ShowsTwentyFourLinesAPage) {
    DataDir dir;
    dir.write("INFO.TXT", lines(1, 30));
    const ReplayRun run = replay(dir, "A<snap> <snap> ");
    const ScreenSnapshot& first = run.screen(1);
    for (int r = 1; r <= 24; ++r) {
        const std::string line = "INFO LINE " + std::to_string(r);
        EXPECT_EQ(row(first, r), line + std::string(80 - line.size(), ' ')) << r;
    }
    EXPECT_EQ(first.bytes(25, 45, 19), "...More...(any key)");
    EXPECT_EQ(first.attr(25, 45), 0x74);
    EXPECT_EQ(first.attr(1, 1), 0x71);

    const ScreenSnapshot& second = run.screen(2);
    EXPECT_EQ(second.bytes(1, 1, 12), "INFO LINE 25");
    EXPECT_EQ(second.bytes(6, 1, 12), "INFO LINE 30");
    EXPECT_EQ(row(second, 7), std::string(80, ' '));
    EXPECT_EQ(second.bytes(25, 45, 17), "... press any key");
    EXPECT_EQ(second.attr(1, 1), 0x70);  // later pages in black on white
    EXPECT_EQ(run.last().bytes(4, 36, 9), "MAIN MENU");
}

TEST(AboutText, OfExactlyOnePageAsksForNoMore) {
    DataDir dir;
    dir.write("info.txt", lines(1, 24));
    const ReplayRun run = replay(dir, "A<snap>");
    const ScreenSnapshot& page = run.screen(1);
    EXPECT_EQ(page.bytes(24, 1, 12), "INFO LINE 24");
    EXPECT_EQ(page.bytes(25, 45, 17), "... press any key");
    EXPECT_EQ(row(page, 25).find("More"), std::string::npos);
}

TEST(AboutText, MissingGivesTheGenericErrorScreen) {
    DataDir dir;
    const ReplayRun run = replay(dir, "A<snap> <snap>");
    EXPECT_EQ(row(run.screen(1), 10),
              std::string(9, ' ') +
                  "ERROR 53 HAS OCCURRED IN LINE 1210 . HIT ANY KEY TO TRY AGAIN." +
                  std::string(9, ' '));
    EXPECT_EQ(run.screen(1).attr(10, 10), 0x74);
    EXPECT_EQ(run.screen(2).bytes(4, 36, 9), "MAIN MENU");
}

TEST(OtherPermitModules, ShowsTheNoticeAndGoesBackToTheMenu) {
    DataDir dir;
    const ReplayRun run = replay(dir, "o<snap> <snap>");
    const ScreenSnapshot& notice = run.screen(1);
    EXPECT_EQ(notice.bytes(5, 31, 20), "OTHER PERMIT MODULES");
    EXPECT_EQ(notice.bytes(10, 18, 47), "MODULES FOR PLUMBING, ELECTRICAL AND MECHANICAL");
    EXPECT_NE(notice.bytes(12, 18, 10), std::string(10, ' '));
    EXPECT_EQ(notice.bytes(24, 50, 16), "press any key...");
    EXPECT_EQ(notice.attr(10, 18), 0x74);
    EXPECT_EQ(run.screen(2).bytes(4, 36, 9), "MAIN MENU");
}

TEST(Help, HandsTheMachineOverToTheDataDirectorysHelp) {
    DataDir dir;
    const ReplayRun run = replay(dir, "hXXX");
    EXPECT_TRUE(run.logged("handover " + (dir.path() / "HELP").string()));
    EXPECT_EQ(run.events.back(), "end");
    EXPECT_EQ(run.screens.size(), 1u);  // the run ended at the hand-over
}

TEST(ExitConfirmation, NStaysAndYEnds) {
    DataDir dir;
    const ReplayRun run = replay(dir, "Q<snap>x<snap>n<snap>Q<snap>yX");
    const ScreenSnapshot& question = run.screen(1);
    EXPECT_EQ(question.bytes(11, 20, 42), " DO YOU REALLY WANT TO EXIT THIS PROGRAM ?");
    EXPECT_EQ(question.bytes(13, 38, 5), "(Y/N)");
    EXPECT_EQ(question.attr(13, 38), 0x74);
    EXPECT_EQ(question.cell(9, 16).ch, 0xC9);
    EXPECT_EQ(run.screen(2).text, question.text);  // other keys are ignored
    EXPECT_EQ(run.screen(3).bytes(4, 36, 9), "MAIN MENU");
    ASSERT_EQ(run.screens.size(), 5u);  // Y ended the run before the last X
    EXPECT_EQ(row(run.last(), 11), std::string(80, ' '));
    EXPECT_EQ(run.last().attr(1, 1), 0x07);
}

}  // namespace
}  // namespace kv::test
