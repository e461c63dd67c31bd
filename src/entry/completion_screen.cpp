/*
 * Shows the panel that closes data entry, sounds three rising tones and waits for a key. The page
 * is painted and cleared before the panel colours are chosen, so only the five panel rows carry
 * them.
 */
#include <cstddef>
#include <string>

#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/text.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"

namespace kv {
namespace {

constexpr int kPanelColumn = 24;
constexpr std::size_t kPanelWidth = 31;

}  // namespace

void completionScreen(Context& ctx) {
    Screen& screen = ctx.screen();
    paintPage(screen, Role::CompletionPage);
    screen.cls();
    paint(screen, Role::CompletionPanel);
    for (const int hz : {523, 783, 1046}) ctx.speaker().tone(hz, 4);
    const std::string blankRow = repeat(' ', kPanelWidth);
    screen.printAt(11, kPanelColumn, blankRow);
    // Each text row must fill kPanelWidth to keep the panel's edge straight: 6 + 19 + 6 is 31
    // here, and 5 + 21 + 5 below.
    screen.printAt(12, kPanelColumn, repeat(' ', 6) + "DATA ENTRY COMPLETE" + repeat(' ', 6));
    screen.printAt(13, kPanelColumn, blankRow);
    screen.printAt(14, kPanelColumn, repeat(' ', 5) + "PLEASE REVIEW RESULTS" + repeat(' ', 5));
    screen.printAt(15, kPanelColumn, blankRow);
    pressAnyKey(screen, ctx.keyboard());
}

}  // namespace kv
