/*
 * Draws the report menu and runs the chosen action until one of them asks to leave. The table
 * kEntries serves both the drawing and the reading of the key, so a new entry needs only a new
 * row. An action returns true to have the menu drawn again and false to end the loop in
 * reportMenu. The reports return nothing, so the two templates wrap each one into an action with a
 * fixed answer.
 */
#include "reports/report_menu.h"

#include "common/menu.h"
#include "common/palette.h"
#include "common/title_box.h"
#include "reports/census_pass.h"
#include "reports/current_form_report.h"
#include "reports/custom_report.h"
#include "reports/export_report.h"
#include "reports/inspection_activity.h"
#include "reports/lapsing_report.h"

namespace kv {
namespace {

// A report, then the menu again.
template <void (*Report)(Context&)>
bool thenMenu(Context& ctx) {
    Report(ctx);
    return true;
}

// A report, then the main menu.
template <void (*Report)(Context&)>
bool thenMainMenu(Context& ctx) {
    Report(ctx);
    return false;
}

// The templates take a function of Context alone, so the mode of the census pass is fixed in a
// function of its own.
void summaryReport(Context& ctx) {
    censusPass(ctx, CensusMode::Summary);
}

void censusReport(Context& ctx) {
    censusPass(ctx, CensusMode::CensusReport);
}

// Each action says whether the menu is shown again.
constexpr MenuEntry<bool (*)(Context&)> kEntries[] = {
    {9, 22, 'S', "SUMMARY OF BUILDING PERMIT ACTIVITY", thenMenu<summaryReport>},
    {10, 22, 'C', "CENSUS REPORT (US Dept. of Commerce)", thenMenu<censusReport>},
    {11, 22, 'R', "CUSTOM REPORT (Design your own report)", thenMainMenu<customReport>},
    {12, 22, 'I', "INSPECTION ACTIVITY REPORT", thenMainMenu<inspectionActivityReport>},
    {13, 22, 'X', "EXPORT PERMITS (CSV)", thenMenu<exportReport>},
    {14, 22, 'F', "CENSUS SURVEY FIGURES (TODAY'S FORM)", thenMenu<currentFormReport>},
    {16, 22, 'E', "PERMITS ABOUT TO LAPSE", thenMenu<lapsingReport>},
    // Drawn last, so the cursor waits after it.
    {15, 22, 'Q', "QUIT THIS SECTION", [](Context&) { return false; }, " = "},
};

void drawReportMenu(Screen& screen) {
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "REPORT MENU ", 10, 50);
    paint(screen, Role::Prompt);
    drawEntries(screen, kEntries);
}

}  // namespace

void reportMenu(Context& ctx) {
    // Drawn afresh on each turn, since a report uses the same screen: S comes back to a new menu,
    // R ends the loop.
    do {
        drawReportMenu(ctx.screen());
    } while (chosenAction(ctx.keyboard(), kEntries)(ctx));
}

}  // namespace kv
