/*
 * Draws one permit record's summary page inside a flow and compares the last screen with the
 * expected one, either whole or by a slice of a row. showSummary is the shared path: it seeds the
 * run state with the record, clears the page in the chosen colours, draws, and returns the run
 * with the colours left set. The table tests change one code field of the sample permit per case
 * and check only the cells that code decides.
 */
#include "permits/permit_summary.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/text.h"
#include "support/flow_run.h"
#include "support/sample_permit.h"
#include "support/summary_screens.h"

namespace kv::test {
namespace {

struct SummaryRun {
    FlowRun run;
    // -1 matches neither colour expected below, so a step that never got this far cannot pass.
    int foregroundAfter = -1;
    int backgroundAfter = -1;
};

// The page as the permit view draws it: cleared in black on cyan (or the colours given), then
// the summary.
SummaryRun showSummary(const PermitRecord& record, int foreground = 0, int background = 3) {
    DataDir dir;
    SummaryRun result;
    result.run = runFlow(
        dir, "",
        [&](Context& ctx) {
            // Set before cls, because clearing fills the page with the current colours.
            ctx.screen().color(foreground, background, 1);
            ctx.screen().cls();
            permitSummary(ctx.screen(), ctx.state.record);
            result.foregroundAfter = ctx.screen().foreground();
            result.backgroundAfter = ctx.screen().background();
        },
        [&record](RunState& state) { state.record = record; });
    return result;
}

TEST(PermitSummary, ShowsEveryFieldInItsPlace) {
    // Every cell in the black on cyan the page was cleared in; the last row ends at column 80
    // without a line end, so nothing scrolled off the top.
    ExpectedScreen page = sampleSummaryScreen("", 1);
    page.cursor = {23, 80};
    EXPECT_TRUE(showsScreen(showSummary(samplePermit()).run.last(), page));
}

TEST(PermitSummary, WritesInTheCurrentColoursAndLeavesWhiteOnBlack) {
    const SummaryRun summary = showSummary(samplePermit(), 1, 7);
    ExpectedScreen page = sampleSummaryScreen("", 1);
    // One role for the whole page: M is the blue on white (1 on 7) passed above.
    page.role = 'M';
    page.cursor = {23, 80};
    EXPECT_TRUE(showsScreen(summary.run.last(), page));
    // The run began with 1 on 7, so 7 on 0 cannot be left over from the clearing.
    EXPECT_EQ(summary.foregroundAfter, 7);
    EXPECT_EQ(summary.backgroundAfter, 0);
}

TEST(PermitSummary, ShowsTheTypeLabelOnlyForCodesOneToTen) {
    const struct {
        std::string_view code;
        std::string_view label;
    } cases[] = {{"1", "NEW BUILDING    "},  {"9", "MOVED STRUCTURE "}, {"10", "SEE REMARK #1   "},
                 {"11", "                "}, {"", "                "},  {"0", "                "}};
    for (const auto& c : cases) {
        PermitRecord record = samplePermit();
        record.improvementType.set(c.code);
        const SummaryRun summary = showSummary(record);
        // Rows and offsets count from 0: this is row 5, columns 58 to 73. Codes without a label
        // must leave all 16 blank.
        EXPECT_EQ(summary.run.last().text[4].substr(57, 16), c.label) << "code " << c.code;
    }
}

TEST(PermitSummary, ShowsTheStatusTextOnlyForCodesOneToNine) {
    const struct {
        std::string_view code;
        std::string_view text;
    } cases[] = {{"1", " (U)PERMIT OPEN      "}, {"2", " (U)PERMIT CLOSED    "},
                 {"3", " (U)C OF O ISSUED    "}, {"4", " (U)CUSTOM STATUS    "},
                 {"7", " (U)CUSTOM STATUS    "}, {"9", " (U)CUSTOM STATUS    "},
                 {"", "                     "},  {"0", "                     "},
                 {"X", "                     "}};
    for (const auto& c : cases) {
        PermitRecord record = samplePermit();
        record.permitStatus.set(c.code);
        const SummaryRun summary = showSummary(record);
        // Row 16, columns 60 to 80. An unknown code blanks the (U) marker too.
        EXPECT_EQ(summary.run.last().text[15].substr(59, 21), c.text) << "status " << c.code;
    }
}

}  // namespace
}  // namespace kv::test
