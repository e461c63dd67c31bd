#include "inspections/bottom_question.h"

namespace kv {

bool yesAtBottom(Context& ctx, const BottomQuestion& question) {
    Screen& screen = ctx.screen();
    screen.color(question.foreground, 0);
    screen.printAt(25, question.column, question.text);
    screen.color(7, 0);
    return ctx.keyboard().choice("YN") == 'Y';
}

}  // namespace kv
