#pragma once

#include <string_view>

#include "common/steps.h"
#include "platform/printer.h"
#include "reports/report_text.h"
#include "runtime/context.h"

namespace kv {

// Sends a composed printout of the kind named to the printer as one job, delivered as the step
// named.
void printAsOneJob(Context& ctx, PrintKind kind, Step deliver, std::string_view bytes);

// A printout handed to the printer in parts as it is composed, so that a report of any length
// holds only its latest part: the job begins with the printout, send() adds what is composed so
// far, and deliver() hands the whole to the printer as one job.
class Printout {
  public:
    Printout(Context& ctx, PrintKind kind);

    ReportText& text() { return text_; }
    void send();
    // Sends the rest and delivers the job as the step named.
    void deliver(Step step);

  private:
    Context& ctx_;
    ReportText text_;
};

}  // namespace kv
