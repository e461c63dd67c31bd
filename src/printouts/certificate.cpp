/*
 * Asks whether to print a certificate of occupancy and, on Y, sends it to the printer and delivers
 * it. The permit body goes first, through printPermit(), which in certificate mode begins the job
 * but returns without delivering; the heading, notice and closing lines sent here therefore
 * continue the same page. On N the screen is cleared and nothing is printed.
 */
#include "printouts/certificate.h"

#include "common/boxed_question.h"
#include "common/palette.h"
#include "common/recovery.h"
#include "printouts/permit_printout.h"
#include "printouts/print_layout.h"
#include "printouts/print_notice.h"
#include "printouts/printed_permit.h"
#include "printouts/printer_lines.h"
#include "runtime/printing_routine.h"
#include "runtime/printout_delivery.h"

namespace kv {
namespace {

constexpr std::string_view kCertificateFile = "C-OF-O.txt";

// True for Y, false for N; every other key is ignored.
bool askToPrint(Context& ctx) {
    static constexpr RoleText kLines[] = {
        {Role::Prompt, 10, 30, "DO YOU WISH TO PRINT A "},
        {Role::Prompt, 11, 29, "CERTIFICATE OF OCCUPANCY"},
        {Role::Prompt, 12, 29, "   FOR THIS PERMIT?"},
        {Role::Prompt, 14, 29, "         (Y/N)"},
    };
    ctx.speaker().beep();
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Set, "PRINT C OF O ?", 8, 39, kLines,
                                        kYesNo, Role::Prompt});
}

void printOnePage(Context& ctx, std::string_view margin) {
    // printPermit() has a scope of its own that ends when it returns; this one also covers the
    // sends and the delivery after it.
    const RecoveryScope printing(ctx.recovery, printingRoutine(ctx));
    // Must precede the sends below, as it begins the job and sets the printer's width.
    printPermit(ctx, margin, PrintMode::Certificate);
    const RunState& state = ctx.state;
    Printer& printer = ctx.printer();
    printer.send(
        headingBlock(state, margin, "                           CERTIFICATE OF OCCUPANCY"));
    printer.send(
        marginLines(margin, readNoticeLines(ctx, kCertificateFile, Step::CertificateReadText)));
    printer.send(
        headingBlock(state, margin,
                     "      --------  THIS CERTIFICATE OF OCCUPANCY CLOSES THE PERMIT  --------"));
    // The form feed ends the page, so it follows all the text. printPermit() returned before its
    // own closing line, which is why that line is sent here.
    printer.send(std::string(kEmphasisOff) + std::string(kLineEnd) + std::string(kFormFeed) +
                 state.printerLine(printer_line::kOpenAndClose));
    deliverPrintout(ctx, Step::CertificateDeliver);
}

}  // namespace

void printCertificate(Context& ctx, std::string_view margin) {
    if (askToPrint(ctx)) {
        printOnePage(ctx, margin);
        return;
    }
    paintPage(ctx.screen(), Role::Menu);
    ctx.screen().cls();
}

}  // namespace kv
