#include "printouts/permit_printout.h"

#include <string>

#include "common/bottom_question.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "printouts/print_notice.h"
#include "printouts/printed_permit.h"
#include "printouts/printer_lines.h"
#include "runtime/printing_routine.h"
#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

constexpr std::string_view kNoticeFile = "bpermit.txt";
// More copies than this are a slip of the finger as often as not: they are asked about first.
constexpr int kCopiesWithoutAsking = 20;

// "PRINT 21 COPIES ?  (Y/N)" on row 25, in the strip of the other questions there.
bool copiesConfirmed(Context& ctx, int copies) {
    constexpr std::size_t kStrip = 41;
    const std::string question = "PRINT " + std::to_string(copies) + " COPIES ?  (Y/N)";
    std::string strip((kStrip - question.size()) / 2, ' ');
    strip += question;
    strip.resize(kStrip, ' ');
    return yesAtBottom(ctx.screen(), ctx.keyboard(), {21, strip, Role::KeyLine, Role::Prompt});
}

// A count below 1 prints no copy; N to the question about a large count asks for it again.
int askCopies(Context& ctx) {
    Screen& screen = ctx.screen();
    for (;;) {
        screen.printAt(10, 47, "   ");
        screen.locate(10, 30);
        const int copies = ctx.keyboard().wholeNumberAnswer("HOW MANY COPIES ", true);
        if (copies <= kCopiesWithoutAsking || copiesConfirmed(ctx, copies)) return copies;
        paintPage(screen, Role::Prompt);
        screen.cls();
    }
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
    printer.beginJob({certificate ? PrintKind::Certificate : PrintKind::Permit,
                      permitNumberValue(ctx.state.record.permitNumber.view())});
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
    deliverPrintout(ctx, Step::PrintDeliver);
}

}  // namespace kv
