#pragma once

#include <string>
#include <string_view>

#include "runtime/context.h"

namespace kv {

// What F10 does while the field waits.
enum class F10 {
    NoAction,  // nothing
    RedoPage,  // the entry page is asked again (FunctionKeyTrap{KeyCode::F10} reaches its flow)
};

// What becomes of a typed answer longer than the field.
enum class Overlong {
    Cut,   // only the first width characters are kept
    Kept,  // kept whole, for a rule that takes its value from every character (the permit
           // number, amounts of money); the field shows its first width characters
};

// The field editor of the entry screens: shows the default in the edit-field colours and
// returns the answer. Enter keeps the default as given; a typed answer starts with its first
// key made a capital, is cut to width (unless overlong says otherwise) and padded with blanks
// to it.
std::string editField(Context& ctx, std::string_view defaultAnswer, int width, int row, int column,
                      F10 f10 = F10::NoAction, Overlong overlong = Overlong::Cut);

}  // namespace kv
