#pragma once

#include "startup/context.h"

namespace kv {

// DELETE A PERMIT RECORD: asks for a permit number, blanks that permit and deletes its history
// file when the user says so, and asks whether to quit. Returns on Q, for the utilities menu; a
// yes to the quit question returns to the main loop. The permit is neither shown nor checked
// to be in use.
void deletePermitDialog(Context& ctx);

}  // namespace kv
