/*
 * Checks the step that puts a new permit on disk: settling its number, writing its record and
 * moving HINUM.SAV up. The first two tests run the save and the choice of number directly from
 * tables of cases. The last one types in a whole permit while a second terminal, working in the
 * same data directory, saves in the middle. The number is offered long before it is saved, so a
 * clash has to be noticed at save time, and screens, printout, records and journal must then agree
 * on the number finally used.
 */
#include "entry/permit_save.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/permit_numbers.h"
#include "entry_fixtures.h"
#include "journal/journal_contents.h"
#include "support/expected_screen.h"
#include "support/flow_run.h"
#include "support/flow_terminal.h"
#include "support/journal_terminal.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

TEST(PermitSave, HighestNumberIsRaisedOnlyWhenTheNewPermitIsHigher) {
    const struct {
        const char* why;
        // A missing file and an empty one are separate cases, yet in both the saved permit becomes
        // the highest number.
        const char* before;  // nullptr: no HINUM.SAV
        const char* permit;
        const char* after;
    } cases[] = {
        {"lower permit", "1010\r\n", "01005", "1010\r\n"},
        {"equal permit", "1010\r\n", "01010", "1010\r\n"},
        {"higher permit", "1010\r\n", "01011", "1011\r\n"},
        {"empty file", "", "01000", "1000\r\n"},
        {"garbled file", "abc\r\n", "01002", "1002\r\n"},
        {"beyond 16 bits", "32767\r\n", "40000", "40000\r\n"},
        {"missing file", nullptr, "01003", "1003\r\n"},
    };
    for (const auto& c : cases) {
        DataDir dir;
        if (c.before) dir.write("HINUM.SAV", c.before);
        PermitRecord record = samplePermit();
        record.permitNumber.set(c.permit);
        const FlowRun run = runFlow(dir, "", [&](Context& ctx) {
            ctx.state.record = record;
            EXPECT_TRUE(savePermit(ctx)) << c.why;
        });
        EXPECT_EQ(dir.read("HINUM.SAV"), c.after) << c.why;
        // Permit 1000 takes record 1, so 01005 is looked up at 1005 - 999 = 6. All bytes are
        // compared, so a save that altered any other field would fail as well.
        EXPECT_EQ(storedPermit(dir, permitNumberValue(c.permit) - 999).bytes(), record.bytes())
            << c.why;
        EXPECT_FALSE(run.returnedToMainLoop) << c.why;
    }
}

TEST(PermitSave, ATakenNumberGivesWayToTheNextFreeOne) {
    const struct {
        const char* why;
        std::int32_t wanted;
        std::int32_t highest;
        std::set<std::int32_t> inUse;
        std::optional<std::int32_t> saved;
    } cases[] = {
        {"free", 1235, 1234, {1234}, 1235},
        {"free below the highest", 1100, 1234, {1234}, 1100},
        {"saved first elsewhere", 1235, 1235, {1234, 1235}, 1236},
        {"and the next one too", 1235, 1236, {1235, 1236}, 1237},
        {"taken below the highest", 1100, 1234, {1100, 1234}, 1235},
        {"a deleted number above the highest", 1235, 1235, {1235, 1237}, 1236},
        {"none left", 99999, 99999, {99999}, std::nullopt},
    };
    for (const auto& c : cases) {
        // A wanted number that is free is kept, even below the highest. If it is taken, the next
        // one comes from above the highest, not from just above the wanted one: 1100 with highest
        // 1234 gives 1235. At 99999 no five-digit number is left and the result is empty.
        EXPECT_EQ(
            numberToSave(c.wanted, c.highest, [&](std::int32_t n) { return c.inUse.count(n); }),
            c.saved)
            << c.why;
    }
}

// The P marks lie on rows 11 and 13, the two message lines of the text.
const ExpectedScreen kIssuedElsewhere{
    .text = R"(







                               PERMIT NUMBER TAKEN
          ╔══════════════════════════════════════════════════════════╗
          ║                                                          ║
          ║  PERMIT 01235B WAS ISSUED ON ANOTHER TERMINAL.           ║
          ║                                                          ║
          ║  THIS PERMIT IS SAVED AS PERMIT 01236B.                  ║
          ║                                                          ║
          ╚══════════════════════════════════════════════════════════╝








                                                 press any key...
)",
    .roles = R"(










             PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.

             PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP.
)",
    .cursor = {24, 66},
};

// Two terminals enter a new permit at once, both offered 01235: the other saves first and gets
// it; this one is told, before anything is printed, and gets 01236.
TEST(PermitSave, TwoTerminalsEnteringAPermitAtOnceNeverShareANumber) {
    DataDir dir;
    storeSample(dir);  // permit 1234, HINUM.SAV 1234
    dir.write("bpermit.txt", "THE PERMIT HOLDER SHALL CALL FOR INSPECTIONS.\r\n");
    FlowTerminal other(dir);
    PermitRecord first = samplePermit();
    first.permitNumber.set("01235");
    first.owner.lastName.set("FIRST");

    const ReplayRun run = replay(dir, wholePermit() + "<snap>S<snap> <snap>Y1<Enter>D<snap>", {},
                                 [&](const ScreenSnapshot& snap) {
                                     // Snapshot 1 is the review page, with 01235 on the screen but
                                     // not yet saved. Saving for the other terminal at this point,
                                     // and only once, makes the S that follows meet a taken
                                     // number.
                                     if (snap.number != 1) return;
                                     other.run([&](Context& ctx) {
                                         ctx.state.record = first;
                                         EXPECT_TRUE(savePermit(ctx));
                                     });
                                 });
    EXPECT_EQ(run.screen(1).bytes(1, 10, 58),
              "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01235B");
    EXPECT_TRUE(showsScreen(run.screen(2), kIssuedElsewhere));
    EXPECT_EQ(run.screen(3).bytes(10, 26, 29), "PRINT BUILDING PERMIT ? (Y/N)");
    EXPECT_NE(run.printed.find("BUILDING PERMIT - NO. 01236"), std::string::npos);
    EXPECT_EQ(run.printed.find("01235"), std::string::npos);
    EXPECT_EQ(run.screen(4).bytes(2, 10, 29), "ENTER PERMIT NUMBER. -  1237B");

    // Permit 1235 is record 1235 - 999 = 236, and the renumbered one follows it at 237.
    EXPECT_EQ(storedPermit(dir, 236).bytes(), first.bytes()) << "the first save, untouched";
    const PermitRecord second = storedPermit(dir, 237);
    EXPECT_EQ(second.permitNumber.str(), "01236");
    EXPECT_EQ(second.owner.lastName.trimmed(), "Lee");
    EXPECT_EQ(dir.read("HINUM.SAV"), "1236\r\n");

    const JournalContents journal = journalOf(dir);
    // A wrong count has to end the test here, because the checks below index both entries.
    ASSERT_EQ(journal.entries.size(), 2u);
    for (const auto& [entry, done] : journal.entries) {
        EXPECT_EQ(entry.action, "new permit");
        EXPECT_TRUE(done) << entry.id;
    }
    EXPECT_EQ(journal.entries[0].entry.permit, 1235);
    EXPECT_EQ(journal.entries[0].entry.terminal, "other");
    EXPECT_EQ(journal.entries[1].entry.permit, 1236);
}

}  // namespace
}  // namespace kv::test
