#include "reports/report_printing.h"

#include "runtime/shared_values.h"

namespace kv {
namespace {

// Hands the printout sent so far to the printer, delivered as the step named.
void deliverJob(Context& ctx, Step deliver) {
    ctx.recovery.run(deliver, [&] { ctx.printer().endJob(); });
}

}  // namespace

void printAsOneJob(Context& ctx, Step deliver, std::string_view bytes) {
    Printer& printer = ctx.printer();
    printer.beginJob();
    printer.send(bytes);
    deliverJob(ctx, deliver);
}

Printout::Printout(Context& ctx) : ctx_(ctx), text_(ctx.state) {
    // The text takes the printer lines as it is written.
    readPrinterLinesAgain(ctx_);
    ctx_.printer().setWidth(Printer::kDefaultWidth);
    ctx_.printer().beginJob();
}

void Printout::send() {
    ctx_.printer().send(text_.bytes());
    text_.clear();
}

void Printout::deliver(Step step) {
    send();
    deliverJob(ctx_, step);
}

}  // namespace kv
