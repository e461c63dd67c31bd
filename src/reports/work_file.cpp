/*
 * Replaces any earlier file of the name and appends buffered blocks to it; the last lines need a
 * closing flush().
 */
#include "reports/work_file.h"

namespace kv {

void WorkFile::create() {
    used_ = 0;
    if (files_.exists(name_)) files_.remove(name_);
    file_ = files_.open(name_, OpenMode::Append);
}

void WorkFile::flush() {
    if (used_ == 0) return;
    file_.append(std::string_view(buffer_.data(), used_));
    used_ = 0;
}

}  // namespace kv
