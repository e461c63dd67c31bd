#include "reports/work_file.h"

namespace kv {

void WorkFile::create() {
    buffer_.clear();
    if (files_.exists(name_)) files_.remove(name_);
    file_ = files_.open(name_, OpenMode::Append);
}

void WorkFile::append(std::string_view line) {
    buffer_ += line;
    if (buffer_.size() >= kBlock) flush();
}

void WorkFile::flush() {
    if (buffer_.empty()) return;
    file_.append(buffer_);
    buffer_.clear();
}

}  // namespace kv
