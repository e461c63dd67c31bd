// The amounts of the permit edit (the value, the permit fee and the plan review fee) typed in
// the permit view, saved, and read back from BUILDING.DBF and from the report menu's export.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/text.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

namespace kv::test {
namespace {

enum class Amount { Value, PermitFee, PlanReviewFee };

// The keys of item F or R with the answer in its place; the other fee is typed as the sample
// has it. A refused answer is the last one the item asks for.
std::string itemKeys(Amount amount, std::string_view answer, bool refused) {
    const std::string typed = std::string(answer) + "<Enter>";
    switch (amount) {
        case Amount::Value:
            return "F" + typed;
        case Amount::PermitFee:
            return "R" + typed + (refused ? "" : "75<Enter>");
        case Amount::PlanReviewFee:
            break;
    }
    return "R450<Enter>" + typed;
}

// After a refusal the item screen asks again: the answers that follow it.
std::string acceptedAgain(Amount amount) {
    switch (amount) {
        case Amount::Value:
            return "500<Enter>";
        case Amount::PermitFee:
            return "500<Enter>75<Enter>";
        case Amount::PlanReviewFee:
            break;
    }
    return "450<Enter>500<Enter>";
}

std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> out(1);
    for (const char c : line) {
        if (c == ',') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// The columns of the export's header, with the values of the one permit's row. The sample's
// fields hold no comma.
std::map<std::string, std::string> exportedRow(const std::string& csv) {
    const auto lines = splitLines(csv);
    std::map<std::string, std::string> row;
    if (lines.size() < 2) return row;
    const auto names = fields(lines[0]);
    const auto values = fields(lines[1]);
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) row[names[i]] = values[i];
    return row;
}

TEST(EditAmounts, DollarSignsAndCommasAreDroppedAndOverlongAmountsRefused) {
    const struct {
        Amount amount;
        std::string answer;
        std::string stored;  // empty when refused: the answer that follows it gives 500
        bool refused = false;
    } cases[] = {
        {Amount::Value, "$640000", "640000"},
        {Amount::Value, "1,250,000", "1250000"},
        {Amount::Value, "$99,999,999.99", "99999999"},
        {Amount::Value, "  $12,500  ", "12500"},
        {Amount::Value, "100000000", "", true},  // nine digits: never cut to eight
        {Amount::Value, "$100,000,000", "", true},
        {Amount::Value, "12A", "", true},
        {Amount::Value, "-5", "", true},
        {Amount::PermitFee, "$1,250", "1250"},
        {Amount::PermitFee, "99999", "99999"},
        {Amount::PermitFee, "$12.50", "12"},
        {Amount::PermitFee, "100000", "", true},
        {Amount::PermitFee, "\"450\"", "", true},
        {Amount::PlanReviewFee, "$2,500", "2500"},
        {Amount::PlanReviewFee, "123456", "", true},
        {Amount::PlanReviewFee, "7X", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        DataDir dir;
        PermitRecord permit = samplePermit();
        permit.permitNumber.set("01000");
        storeInSlot(dir, 1, permit);
        dir.write("HINUM.SAV", "1000\r\n");
        const std::string edit = itemKeys(c.amount, c.answer, c.refused) +
                                 (c.refused ? "<snap>" + acceptedAgain(c.amount) : "");
        const ReplayRun run =
            replay(dir, "V1000<Enter>E" + edit + "YM" +
                            "RX12-01-2026<Enter>12-31-2026<Enter><Enter><Enter> ");

        // The record as saved: the digits left-justified, as the edit stores a field; item R
        // stores both fees.
        PermitRecord expected = permit;
        const std::string kept = c.refused ? "500" : c.stored;
        if (c.amount == Amount::Value) expected.constructionValue.set(kept);
        if (c.amount == Amount::PermitFee) {
            expected.permitFee.set(kept);
            expected.planReviewFee.set("75");
        }
        if (c.amount == Amount::PlanReviewFee) {
            expected.permitFee.set("450");
            expected.planReviewFee.set(kept);
        }
        EXPECT_EQ(storedPermit(dir, 1).bytes(), expected.bytes());
        ASSERT_TRUE(dir.exists("PERMITS.CSV"));
        auto row = exportedRow(dir.read("PERMITS.CSV"));
        EXPECT_EQ(row["PermitNum"], "01000B");
        EXPECT_EQ(row["EstProjectCost"], trim(expected.constructionValue.str()));
        EXPECT_EQ(row["Fee"], trim(expected.permitFee.str()));
        EXPECT_EQ(row["PlanReviewFee"], trim(expected.planReviewFee.str()));

        EXPECT_EQ(run.logged("beep"), c.refused);
        if (!c.refused) continue;
        // The item screen again, with nothing typed at its first prompt and the present values
        // as they were, and the message under the answers.
        const ScreenSnapshot& again = run.screen(1);
        const bool value = c.amount == Amount::Value;
        EXPECT_EQ(again.bytes(8, 20, 26),
                  value ? "PRESENT VALUE IS $   85000" : "PERMIT FEE IS NOW $  450  ");
        EXPECT_EQ(again.bytes(12, 20, 30),
                  padRight(value ? "CHANGE VALUE TO  $" : "CHANGE PERMIT FEE TO $", 30));
        EXPECT_EQ(again.bytes(18, 1, 80), padRight(repeat(' ', 19) + "NOT AN AMOUNT OF AT MOST " +
                                                       (value ? "8" : "5") + " DIGITS - TRY AGAIN",
                                                   80));
        EXPECT_EQ(again.cursorRow, 12);
    }
}

}  // namespace
}  // namespace kv::test
