#include "runtime/other_modules.h"

#include "common/press_any_key.h"
#include "common/screen_texts.h"
#include "common/title_box.h"

namespace kv {

void otherPermitModulesScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.color(1, 7);
    screen.cls();
    titleBox(screen, "OTHER PERMIT MODULES", 12, 60);
    screen.color(4, 7);
    printTexts(screen, {{10, 18, "MODULES FOR PLUMBING, ELECTRICAL AND MECHANICAL"},
                        {12, 18, "PERMITS ARE NOT PART OF THIS SYSTEM YET."}});
    pressAnyKey(screen, ctx.keyboard());
}

}  // namespace kv
