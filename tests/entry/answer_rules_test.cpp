/*
 * Checks the rules that accept, rewrite or refuse what is typed into a permit's fields. A table
 * pairs each rule and raw answer with the text expected back, and one judging function reduces the
 * rules' different result types (a verdict, an optional text, a bool) to a string so that a single
 * loop can compare them. Permit numbers are judged against a small made-up set of slots instead of
 * a file on disk. A second test pins down the offered default number and its padding, which the
 * table itself uses to build two of its answers.
 */
#include "entry/answer_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "common/money_digits.h"
#include "common/text.h"
#include "platform/clock.h"
#include "records/fixed_text.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// Selects the branch of judge that a table row goes through; a new rule needs a value here and a
// case there.
enum class Rule { PermitNumber, Money, Area, Date, Census, Improvement, Status };

// The table spells this word out in its expected column, so the two must stay the same.
constexpr std::string_view kRefused = "refused";
constexpr std::size_t kMoneyWidth = 8;  // the value of construction

// A permit file whose first number is 100 (recordBase 99): slot 5 holds its own permit 104,
// slot 6 another number, slot 7 was deleted (blanks); the others were never written.
constexpr std::int32_t kRecordBase = 99;

// Stands in for reading the permit file: the slot is the permit number less kRecordBase, so 104
// looks in slot 5 and finds itself, while 105 looks in slot 6 and finds 00777. A slot not in the
// map gives five NUL bytes, which differ from the blanks of a deleted one.
std::string storedNumberAt(std::int32_t slot) {
    static const std::map<std::int32_t, std::string> slots = {
        {5, "00104"}, {6, "00777"}, {7, "     "}};
    const auto it = slots.find(slot);
    return it == slots.end() ? std::string(5, '\0') : it->second;
}

// What the page keeps of an answer, as the record stores it, or why the answer is refused.
std::string judge(Rule rule, const std::string& answer) {
    // An empty kept text is not a refusal: a blank money answer comes back as "", and only a
    // missing value becomes "refused".
    const auto keptOrRefused = [](const std::optional<std::string>& kept) {
        return kept ? *kept : std::string(kRefused);
    };
    // These rules only say yes or no, so the answer comes back unchanged, padding included: "1 "
    // stays "1 ".
    const auto acceptedOrRefused = [&answer](bool ok) {
        return ok ? answer : std::string(kRefused);
    };
    switch (rule) {
        case Rule::PermitNumber: {
            // The number is normalised only once the verdict is Free; normalising alone refuses
            // nothing, as it turns "Abc  " into "00Abc".
            switch (permitNumberVerdict(answer, kRecordBase, storedNumberAt)) {
                case PermitNumberVerdict::Free:
                    return normalisedPermitNumber(answer);
                case PermitNumberVerdict::OutOfRange:
                    return "out of range";
                case PermitNumberVerdict::InUse:
                    return "in use";
            }
            // Reached only by a verdict outside the three cases; no permit number row expects an
            // empty text, so such a row would fail.
            return {};
        }
        case Rule::Money:
            // The width limits the digits, not the value: "$99,999,999.99" leaves eight and
            // passes, while "000000001" has nine and is refused although it is worth 1.
            return keptOrRefused(moneyDigits(answer, kMoneyWidth));
        case Rule::Area: {
            FixedText<6> stored;
            // Right-aligning happens after the comma is dropped, and a trailing blank counts as
            // text: "1,500 " becomes "1500 " and is stored as " 1500 ".
            stored.setRight(areaDigits(answer));
            return stored.str();
        }
        case Rule::Date:
            // The kept text is compared rather than the answer, since the rule may rewrite it:
            // 03/04/1997 is kept as 03-04-1997.
            return keptOrRefused(dateRule(answer));
        case Rule::Census:
            return acceptedOrRefused(censusCodeRule(answer));
        case Rule::Improvement:
            return acceptedOrRefused(improvementTypeRule(answer));
        case Rule::Status:
            return acceptedOrRefused(permitStatusRule(answer));
    }
    return {};
}

// Answers as editField returns them: a typed answer starts with a capital and is padded to the
// field's width; Enter gives the default.
TEST(AnswerRules, KeepOrRefuseEachAnswer) {
    const std::string today = dateText(kTestDate);
    const struct {
        Rule rule;
        std::string answer;
        std::string expected;
    } cases[] = {
        {Rule::Census, "101001", "101001"},
        {Rule::Census, "437199", "437199"},
        {Rule::Census, "649010", "649010"},
        {Rule::Census, "101201", "refused"},  // ownership digit 2
        {Rule::Census, "106001", "refused"},  // 106 is no census line
        {Rule::Census, "10100A", "refused"},
        {Rule::Census, "101 01", "refused"},
        {Rule::Census, "10100 ", "refused"},
        {Rule::Census, "      ", "refused"},

        {Rule::Money, "$85,000 ", "85000"},
        {Rule::Money, "85000.99", "85000"},
        {Rule::Money, "$12,500.75", "12500"},
        {Rule::Money, "85 000  ", "refused"},
        {Rule::Money, "-5      ", "refused"},
        {Rule::Money, "        ", ""},
        {Rule::Money, "0    ", "0"},
        {Rule::Money, "$1,250,000", "1250000"},
        {Rule::Money, "$99,999,999.99", "99999999"},
        {Rule::Money, "100,000,000", "refused"},  // nine digits do not fit
        {Rule::Money, "000000001", "refused"},

        {Rule::Area, "1,500 ", " 1500 "},
        {Rule::Area, "15x20 ", "15x20 "},
        {Rule::Area, "1500.5", "  1500"},
        {Rule::Area, "      ", "      "},

        {Rule::Date, "02-30-1996", "02-30-1996"},  // the day is not checked against the month
        {Rule::Date, "03/04/1997", "03-04-1997"},
        {Rule::Date, "01-01-1969", "refused"},
        {Rule::Date, today, today},
        {Rule::Date, "12-31-2011", "12-31-2011"},
        {Rule::Date, "12-31-2099", "12-31-2099"},
        {Rule::Date, "01-01-2100", "refused"},
        {Rule::Date, "13-01-2000", "refused"},
        {Rule::Date, "01-32-2000", "refused"},
        {Rule::Date, "00-10-2000", "refused"},
        {Rule::Date, "1-5-96    ", "refused"},
        {Rule::Date, "          ", "refused"},

        {Rule::Status, "0", "refused"},
        {Rule::Status, "A", "refused"},
        {Rule::Status, " ", "refused"},
        {Rule::Status, "7", "7"},
        {Rule::Status, "1", "1"},
        {Rule::Status, "9", "9"},

        {Rule::Improvement, "1 ", "1 "},
        {Rule::Improvement, "10", "10"},
        {Rule::Improvement, "0 ", "refused"},
        {Rule::Improvement, "11", "refused"},
        {Rule::Improvement, "A ", "refused"},
        {Rule::Improvement, "  ", "refused"},

        {Rule::PermitNumber, defaultPermitNumber(123), "00124"},
        {Rule::PermitNumber, defaultPermitNumber(99999), "out of range"},
        {Rule::PermitNumber, "Abc  ", "out of range"},
        {Rule::PermitNumber, "1e3  ", "out of range"},
        {Rule::PermitNumber, "+1001", "out of range"},
        {Rule::PermitNumber, "-0105", "out of range"},
        {Rule::PermitNumber, "1 05 ", "out of range"},
        {Rule::PermitNumber, "123456", "out of range"},
        {Rule::PermitNumber, " 000105  ", "00105"},
        {Rule::PermitNumber, "0    ", "out of range"},
        {Rule::PermitNumber, "     ", "out of range"},
        {Rule::PermitNumber, "99   ", "out of range"},  // below the first number, 100
        {Rule::PermitNumber, "100  ", "00100"},
        {Rule::PermitNumber, "104  ", "in use"},
        {Rule::PermitNumber, "105  ", "00105"},  // its slot holds another number
        {Rule::PermitNumber, "106  ", "00106"},  // deleted
        {Rule::PermitNumber, "1500 ", "01500"},  // above the highest: numbers may be skipped
        {Rule::PermitNumber, "99999", "99999"},
        {Rule::PermitNumber, "104.4", "out of range"},  // would be saved over permit 104
        {Rule::PermitNumber, "104.0", "out of range"},
    };
    for (const auto& c : cases) {
        // The answer is quoted in the message so that its blanks can be seen, and a failing row
        // does not stop the ones after it.
        EXPECT_EQ(judge(c.rule, c.answer), c.expected) << "answer \"" << c.answer << "\"";
    }
}

TEST(AnswerRules, OfferOneAboveTheHighestNumberRightAligned) {
    EXPECT_EQ(defaultPermitNumber(123), "  124");
    EXPECT_EQ(defaultPermitNumber(99998), "99999");
    // Past 99999 the default grows to six characters rather than wrapping or being cut, and the
    // table shows that it is then refused as out of range.
    EXPECT_EQ(defaultPermitNumber(99999), "100000");
    EXPECT_EQ(normalisedPermitNumber(defaultPermitNumber(123)), "00124");
    EXPECT_EQ(normalisedPermitNumber("Abc  "), "00Abc");
    // Five blanks give four zeros, not five, so the result is not always five characters wide;
    // judge never gets this far with blanks, as their verdict is out of range.
    EXPECT_EQ(normalisedPermitNumber("     "), "0000");
}

}  // namespace
}  // namespace kv::test
