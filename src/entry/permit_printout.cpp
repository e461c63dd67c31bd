/*
 * Takes a context, a text and a print mode and returns at once.
 */
#include "entry/permit_printout.h"

namespace kv {

void printPermit(Context&, std::string_view, PrintMode) {}

}  // namespace kv
