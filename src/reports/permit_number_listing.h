#pragma once

#include "platform/printer.h"
#include "runtime/context.h"

namespace kv {

// The permit numbers counted by the census pass under each census line, read from its listing
// work file: the lines of the form in order, then mobile homes, then the unclassified permits.
// Ten numbers a row; a new page after every 57 printed lines, without a heading. The listing is
// a printout of the kind of the report it follows.
void printPermitNumberListing(Context& ctx, PrintKind kind);

}  // namespace kv
