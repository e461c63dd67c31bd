/*
 * Asks for the period and the permit range, builds the whole CSV in memory and then writes it out
 * in one replacement, ending with a screen that shows the number written. Leaving either dialog
 * ends the export before the scan starts.
 */
#include "reports/export_report.h"

#include <string>

#include "common/numeric.h"
#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/title_box.h"
#include "journal/lock_map.h"
#include "journal/lock_set.h"
#include "reports/permit_export.h"
#include "reports/report_ranges.h"
#include "reports/report_recovery.h"

namespace kv {

void exportReport(Context& ctx) {
    RecoveryScope scope(ctx.recovery, censusRoutine(ctx));
    const auto period = dateRangeDialog(ctx, DateForm::Strict);
    if (!period) return;
    const auto range = permitRangeDialog(ctx);
    if (!range) return;
    preparingNotice(ctx);

    RunState& state = ctx.state;
    PermitFile file(ctx.files(), state.dataFile(kPermitFile));
    std::string csv;
    std::int64_t written = 0;
    ctx.recovery.run(Step::ExportScan, [&] {
        // Emptied inside the step: should the step run again, rows from a broken-off scan would
        // otherwise stay in front of the new ones.
        csv.clear();
        file.open();
        written =
            exportPermits(ctx.files(), state, file, ExportSelection{*range, period},
                          ExportAudience::Office, [&csv](std::string_view line) { csv += line; });
    });
    ctx.recovery.run(Step::ExportWrite, [&] {
        // Taken only once the text is complete, so the lock is held for the replacement and not
        // for the scan.
        const LockSet writing(ctx.terminal.locks(), {reportFilesLock()});
        ctx.files().replace(state.dataFile(kPermitExportFile), csv);
    });

    Screen& screen = ctx.screen();
    paint(screen, Role::Menu);
    screen.cls();
    titleBox(screen, "EXPORT PERMITS", 6, 50);
    paint(screen, Role::Prompt);
    screen.printAt(11, 20,
                   numberText(written) + "PERMITS WRITTEN TO " + std::string(kPermitExportFile));
    pressAnyKey(screen, ctx.keyboard());
}

}  // namespace kv
