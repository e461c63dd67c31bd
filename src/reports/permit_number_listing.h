#pragma once

#include "runtime/context.h"

namespace kv {

// The permit numbers counted by the census pass under each census line, read from its listing
// work file: the lines of the form in order, then mobile homes, then the unclassified permits.
// Ten numbers a row; a new page after every 57 printed lines, without a heading.
void printPermitNumberListing(Context& ctx);

}  // namespace kv
