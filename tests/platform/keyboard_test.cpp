#include "platform/keyboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "platform/headless/recording_devices.h"
#include "platform/headless/scripted_keys.h"
#include "platform/item_answer.h"

namespace kv {
namespace {

std::deque<ScriptItem> typed(std::string_view text) {
    std::deque<ScriptItem> items;
    for (char c : text) {
        items.push_back(c == '\n' ? Key::named(KeyCode::Enter)
                                  : Key::character(static_cast<std::uint8_t>(c)));
    }
    return items;
}

struct Fixture {
    explicit Fixture(std::deque<ScriptItem> script) : keys(std::move(script), [] {}) {}
    std::size_t beeps() const {
        return static_cast<std::size_t>(
            std::count(log.events().begin(), log.events().end(), "beep"));
    }
    Screen screen;
    ScriptedKeys keys;
    EventLog log;
    RecordingSpeaker speaker{log};
    Keyboard keyboard{keys, screen, speaker};
};

TEST(ItemAnswer, FollowsTheKeyboardReadersRules) {
    const struct {
        const char* line;
        const char* item;  // nullptr: "Redo from start"
    } cases[] = {
        {"  abc  ", "abc"},
        {"\"  abc  \"", "  abc  "},
        {"a,b", nullptr},
        {"\"a,b\"", "a,b"},
        {"\"a\" b", nullptr},
        {"\"a\"  ", "a"},
        {"", ""},
        {"\"unclosed", "unclosed"},
        {"say \"hi\"", "say \"hi\""},
        {"\""
         "                    "
         "\"",
         "                    "},
    };
    for (const auto& c : cases) {
        const auto item = parseItemAnswer(c.line);
        if (c.item == nullptr) {
            EXPECT_FALSE(item) << c.line;
        } else {
            ASSERT_TRUE(item) << c.line;
            EXPECT_EQ(*item, c.item) << c.line;
        }
    }
}

TEST(NumberAnswer, TakesNumbersOnly) {
    EXPECT_EQ(parseNumberAnswer(" 2 "), 2.0);
    EXPECT_EQ(parseNumberAnswer(""), 0.0);
    EXPECT_EQ(parseNumberAnswer("-1.5e1"), -15.0);
    EXPECT_FALSE(parseNumberAnswer("two"));
    EXPECT_FALSE(parseNumberAnswer("2x"));
    EXPECT_FALSE(parseNumberAnswer("1,2"));
    EXPECT_FALSE(parseNumberAnswer("1e"));
}

// "Redo from start" on the row below the refused answer and the prompt again below it. On the
// bottom row the answer keeps its row at Enter, and the screen moves up for the message.
TEST(Keyboard, ItemAnswerSaysRedoFromStartAndAsksAgain) {
    const struct {
        int row, column;
        int answerRow;  // where the refused answer stands afterwards
        int rowAfter;   // the cursor's after Enter on the second answer
    } cases[] = {{12, 27, 12, 15}, {24, 1, 22, 24}};
    for (const auto& c : cases) {
        Fixture f(typed("a,b\nok\n"));
        f.screen.locate(c.row, c.column);
        EXPECT_EQ(f.keyboard.itemAnswer("NUMBER ", true), "ok") << c.row;
        EXPECT_EQ(f.screen.text(c.answerRow, c.column, 13), "NUMBER ? a,b ") << c.row;
        EXPECT_EQ(f.screen.text(c.answerRow + 1, 1, 16), "Redo from start ") << c.row;
        EXPECT_EQ(f.screen.text(c.answerRow + 2, 1, 12), "NUMBER ? ok ") << c.row;
        EXPECT_EQ(f.screen.row(), c.rowAfter) << c.row;
    }
}

TEST(Keyboard, WholeNumberAnswerRefusesWordsAndOverflow) {
    Fixture f(typed("two\n40000\n2.5\n"));
    EXPECT_EQ(f.keyboard.wholeNumberAnswer("HOW MANY COPIES ", true), 2);
}

TEST(Keyboard, ChoiceWaitsForAnOfferedKeyTakingSmallLettersAsCapitals) {
    Fixture f({Key::character('x'), Key::function(5), Key::named(KeyCode::Enter),
               Key::character('7'), Key::character('n'), Key::character('Y')});
    EXPECT_EQ(f.keyboard.choice("YN"), 'N');
    EXPECT_EQ(f.keyboard.choice("YN"), 'Y');
}

TEST(Keyboard, LineEditorEchoesAndTakesBackWithBackspace) {
    std::deque<ScriptItem> script = typed("abc");
    script.push_back(Key::named(KeyCode::Backspace));
    script.push_back(Key::named(KeyCode::Left));  // not trapped, not typed
    script.push_back(Key::character('x'));
    script.push_back(Key::named(KeyCode::Enter));
    Fixture f(std::move(script));
    f.screen.locate(5, 10);
    EXPECT_EQ(f.keyboard.lineInput(LineEnd::Stay), "abx");
    EXPECT_EQ(f.screen.text(5, 10, 4), "abx ");
    EXPECT_EQ(f.screen.row(), 5);
    EXPECT_EQ(f.screen.column(), 13);
}

// Typing never moves the screen up, wherever the line starts: the echo stops at the last cell
// it can reach without scrolling (column 80 of row 24, or of row 25 for a line on row 25) and
// each character past it beeps; Enter on the bottom rows leaves the cursor after the echo.
TEST(Keyboard, ALineNeverScrollsTheScreen) {
    const struct {
        int row, column;
        std::size_t typed, accepted;
        int rowAfter, columnAfter;
    } cases[] = {
        {1, 1, 100, 100, 3, 1},      // wraps onto row 2; Enter goes on to row 3
        {22, 1, 80, 80, 23, 1},      // fills row 22; one line end
        {23, 53, 70, 70, 24, 43},    // wraps onto row 24; Enter stays
        {23, 53, 120, 108, 24, 80},  // row 24 full: the rest beeps
        {24, 70, 20, 11, 24, 80},   {25, 30, 60, 51, 25, 80},
        {25, 80, 2, 1, 25, 80},     {25, 1, 0, 0, 25, 1},
    };
    for (const auto& c : cases) {
        std::deque<ScriptItem> script = typed(std::string(c.typed, 'x') + "\n");
        Fixture f(std::move(script));
        for (int row = 1; row <= kScreenRows; ++row) {
            f.screen.printAt(row, 1, std::string(kScreenColumns, static_cast<char>('A' + row)));
        }
        f.screen.locate(c.row, c.column);
        const std::string where =
            std::to_string(c.row) + "," + std::to_string(c.column) + " " + std::to_string(c.typed);
        EXPECT_EQ(f.keyboard.lineInput(), std::string(c.accepted, 'x')) << where;
        EXPECT_EQ(f.beeps(), c.typed - c.accepted) << where;
        // The echo stands where it was typed, and no row has moved.
        const int columnsLeft = kScreenColumns - c.column + 1;
        const auto first = static_cast<std::size_t>(columnsLeft);
        EXPECT_EQ(f.screen.text(c.row, c.column, static_cast<int>(std::min(first, c.accepted))),
                  std::string(std::min(first, c.accepted), 'x'))
            << where;
        EXPECT_EQ(f.screen.rowText(20), std::string(kScreenColumns, 'A' + 20)) << where;
        EXPECT_EQ(f.screen.at(25, 1).ch, 'Z') << where;
        EXPECT_EQ(f.screen.row(), c.rowAfter) << where;
        EXPECT_EQ(f.screen.column(), c.columnAfter) << where;
    }
}

TEST(Keyboard, LineAnswerKeepsCommasAndBlanks) {
    Fixture f(typed("  12 MAIN ST, REAR  \n"));
    EXPECT_EQ(f.keyboard.lineAnswer("ADDRESS "), "  12 MAIN ST, REAR  ");
}

TEST(Keyboard, TrappedKeysActAtOnceInAKeystrokeWait) {
    Fixture f({Key::function(7), Key::function(8), Key::character('y')});
    f.keyboard.trap(KeyCode::F7, TrapAction::Swallow);
    f.keyboard.trap(KeyCode::F8, TrapAction::Unwind);
    try {
        f.keyboard.getKey();
        FAIL() << "F8 did not reach its flow";
    } catch (const FunctionKeyTrap& trap) {
        EXPECT_EQ(trap.key, KeyCode::F8);
    }
    EXPECT_TRUE(f.keyboard.getKey().is('y'));
}

TEST(Keyboard, TrappedKeysActAfterEnterInATypedLineAndDropTheAnswer) {
    std::deque<ScriptItem> script = typed("12");
    script.insert(script.begin() + 1, Key::function(9));
    script.push_back(Key::named(KeyCode::Enter));
    script.push_back(Key::character('z'));
    script.push_back(Key::named(KeyCode::Enter));
    Fixture f(std::move(script));
    f.keyboard.trap(KeyCode::F9, TrapAction::Unwind);
    EXPECT_THROW(f.keyboard.lineInput(), FunctionKeyTrap);
    EXPECT_EQ(f.keyboard.lineInput(), "z");  // the trap is not left pending
}

TEST(Keyboard, TrapScopePutsBackWhatWasArmedBefore) {
    Fixture f({});
    f.keyboard.trap(KeyCode::F7, TrapAction::Swallow);
    {
        TrapScope scope(f.keyboard, {KeyCode::F7, KeyCode::F10}, TrapAction::Unwind);
        EXPECT_EQ(f.keyboard.trapped(KeyCode::F7), TrapAction::Unwind);
        EXPECT_EQ(f.keyboard.trapped(KeyCode::F10), TrapAction::Unwind);
    }
    EXPECT_EQ(f.keyboard.trapped(KeyCode::F7), TrapAction::Swallow);
    EXPECT_FALSE(f.keyboard.trapped(KeyCode::F10));
}

TEST(ScriptedKeys, ASnapshotPointIsNotATypedAheadKey) {
    int snaps = 0;
    ScriptedKeys keys({Snap{}, Key::character('a')}, [&] { ++snaps; });
    EXPECT_FALSE(keys.keyWaiting());
    EXPECT_TRUE(keys.waitKey().is('a'));
    EXPECT_EQ(snaps, 1);
    EXPECT_THROW(keys.waitKey(), ScriptExhausted);
}

}  // namespace
}  // namespace kv
