/*
 * Prints the texts in list order, so a later one overwrites an earlier one.
 */
#include "common/screen_texts.h"

namespace kv {

void printTexts(Screen& screen, std::initializer_list<ScreenText> texts) {
    for (const ScreenText& t : texts) screen.printAt(t.row, t.column, t.text);
}

}  // namespace kv
