#include "platform/printer.h"

namespace kv {

void Printer::beginJob() {
    job_.clear();
    delivered_ = 0;
    column_ = 0;
    open_ = true;
}

void Printer::send(std::string_view bytes) {
    if (!open_) beginJob();
    for (char ch : bytes) {
        if (ch == '\r' || ch == '\n') {
            column_ = 0;
        } else {
            if (width_ > 0 && column_ >= width_) {
                job_ += "\r\n";
                column_ = 0;
            }
            ++column_;
        }
        job_.push_back(ch);
    }
}

void Printer::endJob() {
    if (!open_) return;
    port_.deliver(job_, delivered_);
    abandonJob();
}

void Printer::abandonJob() {
    job_.clear();
    delivered_ = 0;
    column_ = 0;
    open_ = false;
}

}  // namespace kv
