#include "reports/report_printing.h"

namespace kv {

void printAsOneJob(Context& ctx, Step deliver, std::string_view bytes) {
    Printer& printer = ctx.printer();
    printer.beginJob();
    printer.send(bytes);
    ctx.recovery.run(deliver, [&] { printer.endJob(); });
}

}  // namespace kv
