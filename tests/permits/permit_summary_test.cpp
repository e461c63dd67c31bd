#include "permits/permit_summary.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/text.h"
#include "support/flow_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

struct SummaryRun {
    FlowRun run;
    int foregroundAfter = -1;
    int backgroundAfter = -1;
};

// The page as the permit view draws it: cleared in black on cyan, then the summary.
SummaryRun showSummary(const PermitRecord& record) {
    DataDir dir;
    SummaryRun result;
    result.run = runFlow(
        dir, "",
        [&result](Context& ctx) {
            ctx.screen().color(0, 3, 1);
            ctx.screen().cls();
            permitSummary(ctx.screen(), ctx.state.record);
            result.foregroundAfter = ctx.screen().foreground();
            result.backgroundAfter = ctx.screen().background();
        },
        [&record](RunState& state) { state.record = record; });
    return result;
}

std::string row(std::string_view text) {
    return padRight(text, 80);
}

TEST(PermitSummary, ShowsEveryFieldInItsPlace) {
    const SummaryRun summary = showSummary(samplePermit());
    std::array<std::string, 25> expected;
    expected.fill(row(""));
    expected[0] =
        row("         "
            "      BUILDING PERMIT DATA SUMMARY  -  (A)PERMIT NO.01234B   ");
    expected[2] =
        row("(B)PROPERTY N0: 12-34-567-890        "
            " (C)LEGAL DESCRIP.LOT 5 BLOCK 2            ");
    expected[4] = row("(D)LOC.AT 415 ELM STREET                (E)TYPE OF WORK: NEW BUILDING    ");
    expected[6] =
        "(F)VALUE: $   85000   2  STORY(G)    1800 SQ.FT.(H)      (I)ISSUED  12-01-2026  ";
    expected[8] = row(row("OWNER").substr(0, 40) + "APPLICANT");
    expected[9] = row("(J) JOHN SMITH               ").substr(0, 40) +
                  row("(M) MARY ANN JONES               ").substr(0, 40);
    expected[10] = row("(K) 415 ELM STREET").substr(0, 40) + row("(N) 22 OAK AVENUE").substr(0, 40);
    // The city is cut to 22 characters so that state and ZIP code fit the half row.
    expected[11] =
        row("(L) SPRINGFIELD IL 62701").substr(0, 40) + "(O) SOUTH SPRINGFIELD HILL IL 62703-1234";
    expected[13] =
        "(P)CONST.TYPE 5B    (Q)USE GROUP R3    (R)FEES:  PERMIT-$  450  PLAN REV.-$   75";
    expected[15] =
        "(S)LOCATED IN FLOOD PLAIN?  N       (T)PA347 REQ'D? Y       (U)PERMIT OPEN      ";
    expected[17] = row("(V)REMARK #1: ");
    expected[18] = row(" NEW HOUSE WITH ATTACHED GARAGE");
    expected[19] = row("(W)REMARK #2: ");
    expected[22] = row("(X)CENSUS CODE - 101101    (Y)ZONING DIST.- R-1 ");
    const ScreenSnapshot& page = summary.run.last();
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(page.text[r], expected[r]) << "row " << r + 1;
    }
}

TEST(PermitSummary, WritesInTheCurrentColoursAndLeavesWhiteOnBlack) {
    const SummaryRun summary = showSummary(samplePermit());
    const ScreenSnapshot& page = summary.run.last();
    for (const auto& [r, c] : {std::pair{1, 16}, {3, 1}, {7, 80}, {16, 60}, {23, 80}}) {
        EXPECT_EQ(page.attr(r, c), 0x30) << "row " << r << " column " << c;
    }
    EXPECT_EQ(summary.foregroundAfter, 7);
    EXPECT_EQ(summary.backgroundAfter, 0);
    // The last row ends at column 80 without a line end: nothing scrolled off the top.
    EXPECT_EQ(page.text[0].substr(15, 8), "BUILDING");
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
        EXPECT_EQ(summary.run.last().text[15].substr(59, 21), c.text) << "status " << c.code;
    }
}

}  // namespace
}  // namespace kv::test
