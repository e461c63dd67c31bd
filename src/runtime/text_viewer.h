#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/steps.h"
#include "runtime/context.h"

namespace kv {

// Shows a text file 24 lines to a page in the current colours ("...More...(any key)" between
// pages, which then show in 0 on 7) and returns after "... press any key" and a key. Reading
// the file runs as step.
void showTextFile(Context& ctx, std::string_view dosName, Step step);

// The same for lines already read.
void showText(Context& ctx, const std::vector<std::string>& lines);

}  // namespace kv
