/*
 * Paints the question in its role, then switches to the after colours before waiting for the
 * answer.
 */
#include "common/bottom_question.h"

#include "common/menu.h"

namespace kv {

bool yesAtBottom(Screen& screen, Keyboard& keyboard, const BottomQuestion& question) {
    paint(screen, question.role);
    screen.printAt(25, question.column, question.text);
    paint(screen, question.after);
    return answeredYes(keyboard);
}

}  // namespace kv
