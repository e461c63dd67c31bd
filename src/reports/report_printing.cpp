#include "reports/report_printing.h"

namespace kv {

void printAsOneJob(Context& ctx, Step deliver, std::string_view bytes) {
    Printer& printer = ctx.printer();
    printer.beginJob();
    printer.send(bytes);
    ctx.recovery.run(deliver, [&] { printer.endJob(); });
}

Printout::Printout(Context& ctx) : ctx_(ctx), text_(ctx.state) {
    ctx_.printer().setWidth(kReportPrintWidth);
    ctx_.printer().beginJob();
}

void Printout::send() {
    ctx_.printer().send(text_.bytes());
    text_.clear();
}

void Printout::deliver(Step step) {
    send();
    ctx_.recovery.run(step, [&] { ctx_.printer().endJob(); });
}

}  // namespace kv
