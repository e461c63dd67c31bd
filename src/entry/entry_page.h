#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "entry/edit_field.h"
#include "runtime/context.h"

// What the five pages of a new permit share: the drawing of a field with its mask and prompt,
// the asking again of a refused answer, the page set-up with its key line, and F10.
namespace kv {

// One field of an entry page. Its mask, a row of asterisks as long as the field, stands
// directly below it.
struct EntryField {
    int promptRow;
    int promptColumn;
    std::string_view prompt;
    int row;
    int column;
    int width;
    Overlong overlong = Overlong::Cut;
};

// The field's width in blanks: the default of a field asked empty.
std::string blanks(const EntryField& field);

// A value that a later answer is written over is blanked this wide first.
inline constexpr std::size_t kShownAgainWidth = 8;

// Writes value into the field, over kShownAgainWidth blanks.
void showAgain(Screen& screen, const EntryField& field, std::string_view value);

// Turns an answer into the value kept, or refuses it.
using AnswerRule = std::function<std::optional<std::string>(const std::string& answer)>;

// moneyDigits for an amount stored in the field's width.
AnswerRule moneyRule(const EntryField& field);

enum class Refusal {
    Silent,  // the field is simply asked again
    Beep,
};

// Draws the mask and the prompt and edits the field, until rule (when given) accepts the
// answer; returns what the rule made of it.
std::string askField(Context& ctx, const EntryField& field, std::string_view defaultAnswer, F10 f10,
                     const AnswerRule& rule = {}, Refusal refusal = Refusal::Silent);

// Page 1 says that its function keys act after Enter once typing has begun; pages 2 to 5 have
// F10 as well.
enum class KeyLine { FirstPage, LaterPage };

// Clears the screen in red on white (border blue) and writes the page's key line at row 25 in
// bright white on black; the colours are red on white afterwards.
void setUpEntryPage(Context& ctx, KeyLine keyLine);

// Runs a page of fields again from its set-up, from the defaults, as long as F10 is pressed in
// one of its fields. The answers of earlier pages are not touched.
void withRedoPage(const std::function<void()>& page);

}  // namespace kv
