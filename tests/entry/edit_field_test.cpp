/*
 * Runs a one-line answer field on scripted keys and checks what it returns, what it leaves on the
 * screen and which keys it still holds back afterwards. The tests go through editOnce, which
 * paints a known background, calls editField, and stores either the answer or the F10 that was
 * thrown out of it, followed by one more key. A snap in the script freezes the screen at that
 * moment, and snapshots are numbered from 1 in script order, while last() gives the final state.
 */
#include "entry/edit_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/keyboard.h"
#include "platform/keys.h"
#include "support/flow_run.h"

namespace kv::test {
namespace {

constexpr int kRow = 5;
constexpr int kColumn = 10;

// editField either returns or throws FunctionKeyTrap, so answer and trappedKey are not both set.
// An empty optional means that this outcome did not happen.
struct EditRun {
    FlowRun run;
    std::optional<std::string> answer;
    std::optional<KeyCode> trappedKey;  // an F10 that reached the page
    std::optional<Key> keyAfter;        // the first key taken after the field
};

// editField at row 5, column 10 on a screen cleared in blue on cyan; then one more key, so
// that what stays trapped after the field shows.
EditRun editOnce(std::string_view defaultAnswer, int width, std::string_view keys,
                 F10 f10 = F10::NoAction, const ConfigValues& config = {}) {
    DataDir dir(config);
    EditRun edit;
    edit.run = runFlow(dir, keys, [&](Context& ctx) {
        // Blue (1) on cyan (3) gives attribute 3 * 16 + 1 = 0x31. The field paints in other
        // colours, so a cell still at 0x31 was left alone.
        ctx.screen().color(1, 3);
        ctx.screen().cls();
        try {
            edit.answer = editField(ctx, defaultAnswer, width, kRow, kColumn, f10);
        } catch (const FunctionKeyTrap& trap) {
            edit.trappedKey = trap.key;
        }
        // Stands after the try block so that a key is taken whether the field returned or was left
        // by F10.
        edit.keyAfter = ctx.keyboard().getKey();
    });
    return edit;
}

// In the Backspace case the keys a and b give "Ab", the first Backspace removes b, the other two
// leave the A, and c makes "Ac", padded to the width of 5. Padding applies to typed answers, while
// a default comes back at its own length.
TEST(EditField, ReturnsTheAnswerOfTheKeys) {
    const struct {
        std::string_view what;
        std::string_view defaultAnswer;
        int width;
        std::string_view keys;
        std::string_view answer;
    } cases[] = {
        {"Enter keeps the default unpadded", "62701", 10, "<Enter>", "62701"},
        {"an empty default is two blanks", "", 10, "<Enter>", "  "},
        {"the first key is a capital, the rest as typed", "X", 10, "smith<Enter>", "Smith     "},
        {"Backspace cannot take back the first key", "", 5,
         "ab<Backspace><Backspace><Backspace>c<Enter>", "Ac   "},
        {"cut at the width", "", 3, "abcdef<Enter>", "Abc"},
        {"a blank typed first is an answer of blanks", "N", 1, " <Enter>", " "},
        {"F7, the arrows and Esc have no effect", "X", 4,
         "<F7><Up><Left><Esc>q<Down><Right><Esc><F7>r<Enter>", "Qr  "},
        {"F10 without an action has no effect", "", 2, "<F10>7<F10><Enter>", "7 "},
        {"keys without a character do not start an answer", "", 3, "<Tab><Backspace><Home>z<Enter>",
         "Z  "},
    };
    for (const auto& c : cases) {
        // The extra x is there for the getKey call that follows the field.
        const EditRun edit = editOnce(c.defaultAnswer, c.width, std::string(c.keys) + "x");
        // ASSERT leaves the test here, before the next line would dereference an empty optional.
        ASSERT_TRUE(edit.answer) << c.what;
        EXPECT_EQ(*edit.answer, c.answer) << c.what;
    }
}

TEST(EditField, ShowsTheDefaultInTheEditColoursAndTheAnswerInRedOnWhite) {
    const struct {
        std::string_view colours;
        std::uint8_t editAttr;
    } schemes[] = {{"COLOR", 0x1F}, {"monochrome", 0x70}};
    for (const auto& scheme : schemes) {
        ConfigValues config;
        config.colours = std::string(scheme.colours);
        // The snap comes before Enter, so screen 1 shows the field still waiting, and last() shows
        // it after the default was accepted.
        const EditRun edit = editOnce("62701", 10, "<snap><Enter>", F10::NoAction, config);
        const ScreenSnapshot& waiting = edit.run.screen(1);
        EXPECT_EQ(waiting.bytes(kRow, kColumn, 6), "62701 ") << scheme.colours;
        for (int c = kColumn; c < kColumn + 5; ++c) {
            EXPECT_EQ(waiting.attr(kRow, c), scheme.editAttr) << scheme.colours << " column " << c;
        }
        EXPECT_EQ(waiting.attr(kRow, kColumn + 5), 0x31) << "only the default is coloured";
        const ScreenSnapshot& after = edit.run.last();
        EXPECT_EQ(after.bytes(kRow, kColumn, 5), "62701");
        EXPECT_EQ(after.attr(kRow, kColumn), 0x74) << scheme.colours;
    }
}

TEST(EditField, ErasesTheEchoOfALongAnswerAndShowsWhatIsKept) {
    const EditRun edit = editOnce("    ", 4, "abcdefgh<snap><Enter>");
    const ScreenSnapshot& typing = edit.run.screen(1);
    EXPECT_EQ(typing.bytes(kRow, kColumn, 8), "Abcdefgh");
    EXPECT_EQ(typing.attr(kRow, kColumn + 7), 0x1F) << "the echo is in the edit colours";
    const ScreenSnapshot& after = edit.run.last();
    EXPECT_EQ(after.bytes(kRow, kColumn, 10), "Abcd      ");
    // Eight characters were typed into a width of 4. Nine cells, columns 10 to 18, end up red on
    // white: the eight of the echo and one more. Column 19 keeps the page's 0x31.
    for (int c = kColumn; c < kColumn + 9; ++c) {
        EXPECT_EQ(after.attr(kRow, c), 0x74) << "column " << c;
    }
    EXPECT_EQ(after.attr(kRow, kColumn + 9), 0x31) << "nothing erased beyond the echo";
}

TEST(EditField, RedoPageActsAtOnceBeforeTypingAndAfterEnterOnceTypingHasBegun) {
    const EditRun atOnce = editOnce("AB", 2, "<F10>x", F10::RedoPage);
    // Comparing an empty optional with a value is false, so this also fails when nothing was
    // trapped.
    EXPECT_EQ(atOnce.trappedKey, KeyCode::F10);
    EXPECT_FALSE(atOnce.answer);

    // F10 comes after c and d, yet e is still echoed. The trap is thrown at Enter, and "Cde" is
    // not returned.
    const EditRun afterEnter = editOnce("AB", 2, "cd<F10>e<snap><Enter>x", F10::RedoPage);
    EXPECT_EQ(afterEnter.run.screen(1).bytes(kRow, kColumn, 3), "Cde") << "still typing";
    EXPECT_EQ(afterEnter.trappedKey, KeyCode::F10);
    EXPECT_FALSE(afterEnter.answer) << "the typed answer is dropped";
}

TEST(EditField, LeavesOnlyF7TrappedAfterTheField) {
    const struct {
        std::string_view keys;
        Key after;
    } cases[] = {
        {"<Enter><F7>x", Key::character('x')},
        {"<Enter><F10>", Key::named(KeyCode::F10)},
        {"<Enter><Up>", Key::named(KeyCode::Up)},
        {"<Enter><Esc>", Key::named(KeyCode::Esc)},
    };
    // The first case expects x because F7 is swallowed; the other keys must come through getKey as
    // themselves, even F10, which had an action inside the field.
    for (const auto& c : cases) {
        const EditRun edit = editOnce("A", 1, c.keys, F10::RedoPage);
        ASSERT_TRUE(edit.keyAfter) << c.keys;
        EXPECT_EQ(*edit.keyAfter, c.after) << c.keys;
    }
}

}  // namespace
}  // namespace kv::test
