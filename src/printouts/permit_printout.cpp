#include "printouts/permit_printout.h"

#include "common/palette.h"
#include "common/recovery.h"
#include "printouts/print_notice.h"
#include "printouts/printed_permit.h"
#include "printouts/printer_lines.h"
#include "runtime/printing_routine.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

constexpr std::string_view kNoticeFile = "bpermit.txt";

// A count below 1 prints no copy.
int askCopies(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.printAt(10, 47, "   ");
    screen.locate(10, 30);
    return ctx.keyboard().wholeNumberAnswer("HOW MANY COPIES ", true);
}

void showPrinting(Screen& screen) {
    screen.cls();
    paint(screen, Role::TextPage);
    screen.printAt(10, 32, "PRINTING ...");
    paint(screen, Role::Plain);
}

}  // namespace

void printPermit(Context& ctx, std::string_view margin, PrintMode mode) {
    const RecoveryScope printing(ctx.recovery, printingRoutine(ctx));
    readPrinterLinesAgain(ctx);
    Screen& screen = ctx.screen();
    paintPage(screen, Role::Prompt);
    screen.cls();
    const bool certificate = mode == PrintMode::Certificate;
    const int copies = certificate ? 1 : askCopies(ctx);

    Printer& printer = ctx.printer();
    printer.beginJob();
    for (int copy = 1; copy <= copies; ++copy) {
        showPrinting(screen);
        printer.setWidth(Printer::kDefaultWidth);
        printer.send(permitBody(ctx.state, margin));
        // The certificate goes on on the same page and delivers the printout itself.
        if (certificate) return;
        // Read again for every copy, as the notice is part of each copy.
        const auto notice = readNoticeLines(ctx, kNoticeFile, Step::PrintReadNotice);
        printer.send(permitNotice(ctx.state, margin, notice));
    }
    printer.send(ctx.state.printerLine(printer_line::kOpenAndClose));
    ctx.recovery.run(Step::PrintDeliver, [&] { printer.endJob(); });
}

}  // namespace kv
