#include "reports/report_menu.h"

#include "common/palette.h"
#include "common/title_box.h"
#include "reports/census_pass.h"
#include "reports/current_form_report.h"
#include "reports/custom_report.h"
#include "reports/export_report.h"
#include "reports/inspection_activity.h"

namespace kv {
namespace {

void drawReportMenu(Screen& screen) {
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "REPORT MENU ", 10, 50);
    paint(screen, Role::Prompt);
    screen.printAt(9, 22, "S - SUMMARY OF BUILDING PERMIT ACTIVITY");
    screen.printAt(10, 22, "C - CENSUS REPORT (US Dept. of Commerce)");
    screen.printAt(11, 22, "R - CUSTOM REPORT (Design your own report)");
    screen.printAt(12, 22, "I - INSPECTION ACTIVITY REPORT");
    screen.printAt(13, 22, "X - EXPORT PERMITS (CSV)");
    screen.printAt(14, 22, "F - CENSUS SURVEY FIGURES (TODAY'S FORM)");
    screen.printAt(15, 22, "Q = QUIT THIS SECTION");
}

}  // namespace

void reportMenu(Context& ctx) {
    for (;;) {
        drawReportMenu(ctx.screen());
        switch (ctx.keyboard().choice("SCRIXFQ")) {
            case 'S':
                censusPass(ctx, CensusMode::Summary);
                break;
            case 'C':
                censusPass(ctx, CensusMode::CensusReport);
                break;
            case 'R':
                customReport(ctx);
                return;
            case 'I':
                inspectionActivityReport(ctx);
                return;
            case 'X':
                exportReport(ctx);
                break;
            case 'F':
                currentFormReport(ctx);
                break;
            default:
                return;
        }
    }
}

}  // namespace kv
