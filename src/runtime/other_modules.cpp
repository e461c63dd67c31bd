/*
 * Shows a fixed notice and waits for a key; it reads no files and changes no run state.
 */
#include "runtime/other_modules.h"

#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/screen_texts.h"
#include "common/title_box.h"

namespace kv {

void otherPermitModulesScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    // Set before the clear, so that the emptied screen takes the menu colours.
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "OTHER PERMIT MODULES", 12, 60);
    paint(screen, Role::Prompt);
    printTexts(screen, {{10, 18, "MODULES FOR PLUMBING, ELECTRICAL AND MECHANICAL"},
                        {12, 18, "PERMITS ARE NOT PART OF THIS SYSTEM YET."}});
    pressAnyKey(screen, ctx.keyboard());
}

}  // namespace kv
