/*
 * Drives the end of permit entry by keystrokes: the review page with save, edit and discard, then
 * the print question, then the do-another screen. Most tests type a whole permit from the main
 * menu and compare numbered snapshots with what is left in BUILDING.DBF and HINUM.SAV. Nothing
 * reaches those files before S, so a discarded permit must leave both as they were and its number
 * must be offered again. The last test enters the do-another screen through the main loop instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "entry_fixtures.h"
#include "menus/main_loop.h"
#include "support/flow_run.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

TEST(Review, DiscardWritesNothingAndTheSameNumberIsOfferedAgain) {
    const struct {
        std::string_view highest;  // HINUM.SAV, empty for none
        std::string_view offered;
    } cases[] = {{"1041\r\n", " 1042"}, {"", " 1000"}};
    for (const auto& c : cases) {
        DataDir dir;
        if (!c.highest.empty()) {
            dir.write("HINUM.SAV", c.highest);
            // A permit on file below the highest number, which nothing must touch.
            PermitRecord onFile = samplePermit();
            onFile.permitNumber.set("01040");
            storePermits(dir, {onFile});
        }
        // A missing permit file reads as an empty string, so before and after can be compared even
        // when the run creates the file without any record in it.
        const auto permits = [&dir] {
            return dir.exists("BUILDING.DBF") ? dir.read("BUILDING.DBF") : std::string();
        };
        const std::string before = permits();
        const ReplayRun run = replay(dir, wholePermit() + "D<snap>D<snap>");
        EXPECT_EQ(run.screen(1).bytes(10, 24, 14), "D - DO ANOTHER") << c.highest;
        // Columns 33 to 37 hold the offered number, padded with a blank: 1041 on file gives "
        // 1042", and without HINUM.SAV numbering starts at 1000.
        EXPECT_EQ(run.screen(2).bytes(2, 33, 5), c.offered) << c.highest;
        EXPECT_EQ(permits(), before) << c.highest;
        EXPECT_EQ(dir.exists("HINUM.SAV"), !c.highest.empty());
        if (!c.highest.empty()) {
            EXPECT_EQ(dir.read("HINUM.SAV"), c.highest);
        }
    }
}

TEST(Review, SavingRaisesTheHighestNumberButNeverLowersIt) {
    ConfigValues config;
    // With numbering from 1, permit and record numbers are the same, so permit 200 is record 200.
    config.firstPermitNumber = "1";
    DataDir dir(config);
    dir.write("HINUM.SAV", "123\r\n");
    // S, N and D save, decline the printout and start another permit. D has already opened page 1,
    // so the second sequence goes without its first key, which would otherwise be typed into the
    // permit number.
    const ReplayRun run = replay(
        dir, wholePermit("200<Enter>") + "SND<snap>" + wholePermit("50<Enter>").substr(1) + "SNM");
    EXPECT_EQ(run.screen(1).bytes(2, 33, 5), "  201") << "the next number follows the saved one";
    EXPECT_EQ(dir.read("HINUM.SAV"), "200\r\n");
    EXPECT_EQ(storedPermit(dir, 200).bytes().substr(0, 6), "~00200");
    EXPECT_EQ(storedPermit(dir, 50).bytes().substr(0, 6), "~00050");
    // Writing record 200 into a new file leaves a gap before it. Record 123 lies in that gap and
    // must read as 512 zero bytes, although HINUM.SAV named that number.
    EXPECT_EQ(storedPermit(dir, 123).bytes(), std::string(512, '\0')) << "nothing in between";
}

TEST(Review, KeysNotOfferedHaveNoEffect) {
    DataDir dir;
    // Snapshots 1 and 2 enclose the unoffered keys on the review page, 3 and 4 those on the print
    // question. Each pair must match in text and attributes.
    const ReplayRun run =
        replay(dir, wholePermit() +
                        "<snap>xq<F1><Esc><Enter><snap>S<snap>a1<Esc><snap>N<snap>zs<F8><snap>");
    // F8 is armed on the do-another screen: the last snapshot is the main menu.
    const struct {
        std::size_t before;
        std::string_view screen;
    } pairs[] = {{1, "review page"}, {3, "print question"}};
    for (const auto& p : pairs) {
        EXPECT_EQ(run.screen(p.before).text, run.screen(p.before + 1).text) << p.screen;
        EXPECT_EQ(run.screen(p.before).attrs, run.screen(p.before + 1).attrs) << p.screen;
    }
    EXPECT_EQ(run.screen(5).bytes(10, 24, 14), "D - DO ANOTHER");
    EXPECT_TRUE(showsScreen(run.screen(6), mainMenuScreen()));
    // One record is 512 bytes, so the s typed on the do-another screen has not stored a second
    // one.
    EXPECT_EQ(dir.read("BUILDING.DBF").size(), 512u) << "saved once";
}

TEST(Review, EditChangesTheBufferAndTheSummaryShowsItBeforeSaving) {
    DataDir dir;
    const ReplayRun run = replay(dir, wholePermit() + "<snap>EZ<snap>EBnew-9<Enter><snap>SN");
    EXPECT_EQ(run.screen(1).text, run.screen(2).text) << "Z leaves the editor at once";
    // The text array counts rows from 0, so index 2 is row 3, while bytes() counts rows from 1.
    // This snapshot comes before S, so the new value is shown from the buffer.
    EXPECT_EQ(run.screen(3).text[2], line({{1, "(B)PROPERTY N0: " + field("new-9", 20)},
                                           {38, " (C)LEGAL DESCRIP." + field("", 20) + "     "}}));
    EXPECT_EQ(run.screen(3).bytes(25, 18, 43), "   S - SAVE      E - EDIT     D - DISCARD  ");
    EXPECT_EQ(storedPermit(dir, 1).propertyNumber.str(), field("new-9", 20));
}

TEST(Review, YesPrintsThePermitThenAsksForAnother) {
    DataDir dir;
    dir.write("bpermit.txt", "THE PERMIT HOLDER SHALL CALL FOR INSPECTIONS.\r\n");
    const ReplayRun run = replay(dir, wholePermit() + "S<snap>Y1<Enter><snap>");
    EXPECT_EQ(run.screen(1).bytes(10, 26, 29), "PRINT BUILDING PERMIT ? (Y/N)");
    EXPECT_NE(run.printed.find("BUILDING PERMIT - NO. 01000"), std::string::npos);
    EXPECT_NE(run.printed.find("THE PERMIT HOLDER SHALL CALL FOR INSPECTIONS."), std::string::npos);
    EXPECT_EQ(run.screen(2).bytes(10, 24, 14), "D - DO ANOTHER");
}

// The main loop shows the do-another screen for returnCode 3; it has closed all files, so D
// opens the permit file before page 1 reads it.
TEST(Review, DoAnotherFromTheMainLoopStartsTheNextPermit) {
    DataDir dir;
    dir.write("HINUM.SAV", "1041\r\n");
    const FlowRun run = runFlow(
        dir, "<snap>D<snap><Enter><snap>", [](Context& ctx) { mainLoopEntry(ctx); },
        [](RunState& state) { state.returnCode = 3; });
    EXPECT_EQ(run.screen(1).bytes(10, 24, 14), "D - DO ANOTHER");
    EXPECT_EQ(run.screen(2).bytes(2, 10, 29), "ENTER PERMIT NUMBER. -  1042B");
    EXPECT_EQ(run.screen(3).bytes(5, 10, 21), "ENTER PROPERTY NUMBER") << "1042 was free";
    EXPECT_TRUE(dir.exists("BUILDING.DBF"));
    // The code 3 set before the run has been used up; left standing, it would call for the
    // do-another screen again.
    EXPECT_EQ(run.state.returnCode, 0);

    const FlowRun toMenu = runFlow(
        dir, "M", [](Context& ctx) { mainLoopEntry(ctx); },
        [](RunState& state) { state.returnCode = 3; });
    EXPECT_TRUE(toMenu.returnedToMainLoop);
}

}  // namespace
}  // namespace kv::test
