#include "reports/report_printing.h"

namespace kv {

void printAsOneJob(Context& ctx, Step deliver, std::string_view bytes) {
    Printer& printer = ctx.printer();
    printer.beginJob();
    printer.send(bytes);
    deliverJob(ctx, deliver);
}

void deliverJob(Context& ctx, Step deliver) {
    ctx.recovery.run(deliver, [&] { ctx.printer().endJob(); });
}

}  // namespace kv
