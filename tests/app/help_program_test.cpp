/*
 * Tests the help in two layers: one group parses help text directly, small samples first and then
 * the built-in text, and the other replays keystrokes through the HELP program and compares the
 * captured screens with the same parsed topics. Since the expected titles and lines come from
 * parseHelpText, most edits of the help text carry over by themselves. Fixed numbers do not, such
 * as the 25 lines of the second topic.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/help/help_text.h"
#include "reports/census_lines.h"
#include "support/data_dir.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

ReplayRun runHelp(const DataDir& dir, std::string_view keys) {
    ReplayOptions options;
    options.program = "HELP";
    return replay(dir, keys, options);
}

TEST(HelpText, ReadsTopicsAndTheirLines) {
    // Text before the first topic is dropped, a blank line inside a topic is kept, and the last
    // line needs no line end. An @ opens a topic only in the first column with a blank after it,
    // so "@B is text" stays a line of topic A.
    const struct {
        std::string_view text;
        std::vector<HelpTopic> topics;
    } cases[] = {
        {"notes for the editor\n@ ONE\nfirst\n\nlast\n@ TWO\nonly\n",
         {{"ONE", {"first", "", "last"}}, {"TWO", {"only"}}}},
        {"@ CRLF\r\na line\r\n", {{"CRLF", {"a line"}}}},
        {"@ NO END\nlast line without a line end", {{"NO END", {"last line without a line end"}}}},
        {"@ A\n@B is text\n @ C is text\n", {{"A", {"@B is text", " @ C is text"}}}},
        {"no topic at all\n", {}},
    };
    for (const auto& c : cases) {
        const auto topics = parseHelpText(c.text);
        // Stops the test on a mismatch, since the loop indexes both lists by the same i.
        ASSERT_EQ(topics.size(), c.topics.size()) << c.text;
        for (std::size_t i = 0; i < topics.size(); ++i) {
            EXPECT_EQ(topics[i].title, c.topics[i].title) << c.text;
            EXPECT_EQ(topics[i].lines, c.topics[i].lines) << c.text;
        }
    }
}

// The topic menu holds 22 topics; a line longer than 78 characters would wrap on the screen;
// a byte outside plain ASCII would show as another glyph.
TEST(HelpText, FitsTheTopicMenuAndTheScreen) {
    const auto topics = parseHelpText(builtInHelpText());
    EXPECT_GE(topics.size(), 20u);
    EXPECT_LE(topics.size(), 22u);
    for (const HelpTopic& topic : topics) {
        // An entry in the left half starts at column 5 and its letter and dash take 4 characters,
        // so a title of 32 ends at column 40, short of the right half at 42.
        EXPECT_LE(topic.title.size(), 32u) << topic.title;
        EXPECT_FALSE(topic.lines.empty()) << topic.title;
        for (const std::string& line : topic.lines) {
            EXPECT_LE(line.size(), 78u) << topic.title << ": " << line;
            for (const char c : line)
                EXPECT_TRUE(c >= ' ' && c <= '~') << topic.title << ": " << line;
        }
    }
}

// The ownership digit of the census code is read by the census pass; every topic that speaks of
// it says what that pass reads, so that a clerk following any topic files the permit as it counts.
TEST(HelpText, EveryTopicGivesTheOwnershipDigitTheCensusPassReads) {
    // Asks classify itself, trying 101001, 101101 and so on to 101901, and returns the first digit
    // that gives this ownership. The '?' for no match equals no digit, so any pair in the text
    // would then fail.
    const auto digitFor = [](Ownership ownership) {
        for (char d = '0'; d <= '9'; ++d) {
            const auto census = classify(std::string("101") + d + "01");
            if (census && census->ownership == ownership) return d;
        }
        return '?';
    };
    const char privateDigit = digitFor(Ownership::Private);
    const char publicDigit = digitFor(Ownership::Public);
    // "1 private" matches, but "12 private" does not, as no word boundary stands before the 2.
    const std::regex pair(R"(\b([0-9])\s+(private|public)\b)");
    int topicsOnOwnership = 0;
    for (const HelpTopic& topic : parseHelpText(builtInHelpText())) {
        // A phrase may wrap: the topic is read as one text in small letters, its lines joined
        // by blanks.
        std::string lower;
        for (const std::string& line : topic.lines) {
            for (const char c : line)
                lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            lower += ' ';
        }
        std::set<std::string> pairs;
        for (auto it = std::sregex_iterator(lower.begin(), lower.end(), pair);
             it != std::sregex_iterator(); ++it) {
            const char expected = (*it)[2] == "private" ? privateDigit : publicDigit;
            EXPECT_EQ((*it)[1].str(), std::string(1, expected)) << topic.title << ": " << (*it)[0];
            pairs.insert((*it)[2]);
        }
        // A wrong digit fails in any topic, but only a topic naming ownership must give both
        // pairs.
        if (lower.find("ownership") == std::string::npos) continue;
        ++topicsOnOwnership;
        EXPECT_EQ(pairs, (std::set<std::string>{"private", "public"})) << topic.title;
    }
    // Keeps the test from passing with no topic on ownership examined.
    EXPECT_GE(topicsOnOwnership, 2);
}

TEST(HelpProgram, ShowsTheTopicMenuAndQBringsBackTheMainMenu) {
    DataDir dir;
    const ReplayRun run = runHelp(dir, "<snap>Q");
    const ScreenSnapshot& menu = run.screen(1);
    // text counts rows from 0, bytes and attr from 1, so this is row 3.
    EXPECT_EQ(menu.text[2], rowAt(36, "HELP TOPICS"));
    const auto topics = parseHelpText(builtInHelpText());
    // Q is left out because it leaves the menu: the 17th topic gets R.
    const std::string letters = "ABCDEFGHIJKLMNOPRSTUVW";
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // Eleven entries to a column: i = 10 stands at row 16, column 5, and i = 11 at row 6,
        // column 42.
        const int row = 6 + static_cast<int>(i % 11);
        const int column = i < 11 ? 5 : 42;
        const std::string entry = std::string(1, letters[i]) + " - " + topics[i].title;
        EXPECT_EQ(menu.bytes(row, column, static_cast<int>(entry.size())), entry);
        EXPECT_EQ(menu.attr(row, column), 0x74) << entry;
    }
    EXPECT_EQ(menu.bytes(18, 28, 25), "Q - BACK TO THE MAIN MENU");
    EXPECT_EQ(menu.border, 1);
    EXPECT_EQ(run.events, (std::vector<std::string>{"handover kivaro61", "end"}));
    EXPECT_TRUE(showsScreen(run.last(), mainMenuScreen()));
}

TEST(HelpProgram, ShowsATopic24LinesToAPageThenTheMenuAgain) {
    DataDir dir;
    // B, the first page of the new permit: 25 lines, so two pages; a key the menu does not
    // offer (Z) is ignored.
    const ReplayRun run = runHelp(dir, "Z<snap>B<snap>x<snap>x<snap>");
    const auto topic = parseHelpText(builtInHelpText())[1].lines;
    ASSERT_EQ(topic.size(), 25u);
    // Screen 1 is the menu after the ignored Z, 2 and 3 are the pages, 4 is the menu again.
    const ScreenSnapshot& first = run.screen(2);
    for (int row = 1; row <= 24; ++row) {
        EXPECT_EQ(first.text[static_cast<std::size_t>(row - 1)],
                  rowAt(1, topic[static_cast<std::size_t>(row - 1)]));
    }
    EXPECT_EQ(first.bytes(25, 45, 19), "...More...(any key)");
    EXPECT_EQ(first.attr(1, 1), 0x71);
    const ScreenSnapshot& second = run.screen(3);
    EXPECT_EQ(second.text[0], rowAt(1, topic[24]));
    EXPECT_EQ(second.attr(1, 1), 0x70);
    EXPECT_EQ(second.bytes(25, 45, 17), "... press any key");
    EXPECT_EQ(run.screen(4).text[2], run.screen(1).text[2]);
    // No handover is recorded, because the keys run out in the menu without a Q.
    EXPECT_EQ(run.events, std::vector<std::string>{"end"});
}

}  // namespace
}  // namespace kv::test
