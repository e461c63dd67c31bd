#pragma once

#include <string>

#include "common/steps.h"
#include "platform/printer.h"
#include "runtime/context.h"

namespace kv {

// Hands the printout begun to the printer, delivered as the step named under the recovery in
// force. When the printer keeps printouts as files, the screen then says in one line where this
// one went: the first screen that waits for a key after it shows the line on row 25 when that
// row is empty, else on row 24 when that one is, in the colours of the key lines; a screen with
// neither row free (a full list) leaves it to the next screen that waits. So the line never
// covers anything a screen shows.
void deliverPrintout(Context& ctx, Step step);

// "PRINTOUT SAVED AS printouts/20261222-101500-permit-01234.pdf", "PRINTOUT APPENDED TO
// PRINTOUT.PRN"; a name too long for the row keeps its end, after "...".
std::string printedFileNote(const PrintedFile& file);

}  // namespace kv
