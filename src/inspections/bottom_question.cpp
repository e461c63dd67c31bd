/*
 * Paints the question, then sets the colour back to Plain before waiting, so both answers leave it
 * so.
 */
#include "inspections/bottom_question.h"

#include "common/palette.h"

namespace kv {

bool yesAtBottom(Context& ctx, const BottomQuestion& question) {
    Screen& screen = ctx.screen();
    paint(screen, question.role);
    screen.printAt(25, question.column, question.text);
    paint(screen, Role::Plain);
    return ctx.keyboard().choice("YN") == 'Y';
}

}  // namespace kv
