/*
 * Hands composed bytes to the printer as jobs, either whole or in parts. The order is fixed:
 * beginJob, the bytes, then deliverPrintout.
 */
#include "reports/report_printing.h"

#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"

namespace kv {

void printAsOneJob(Context& ctx, PrintKind kind, Step deliver, std::string_view bytes) {
    Printer& printer = ctx.printer();
    printer.beginJob({kind, std::nullopt});
    printer.send(bytes);
    deliverPrintout(ctx, deliver);
}

Printout::Printout(Context& ctx, PrintKind kind) : ctx_(ctx), text_(ctx.state) {
    // The text takes the printer lines as it is written.
    readPrinterLinesAgain(ctx_);
    ctx_.printer().setWidth(Printer::kDefaultWidth);
    ctx_.printer().beginJob({kind, std::nullopt});
}

void Printout::send() {
    ctx_.printer().send(text_.bytes());
    // Without this the next send would print the same part again.
    text_.clear();
}

void Printout::deliver(Step step) {
    // The rest has to be in the job before it is delivered.
    send();
    deliverPrintout(ctx_, step);
}

}  // namespace kv
