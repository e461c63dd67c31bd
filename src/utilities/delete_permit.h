#pragma once

#include "runtime/context.h"

namespace kv {

// DELETE A PERMIT RECORD: asks for a permit number, shows which permit its slot holds, blanks
// that permit and deletes its history file when the user says so, and asks whether to quit. A
// number whose slot holds no permit is refused as not on file, and nothing is written. Returns
// on Q, for the utilities menu; a yes to the quit question returns to the main loop.
void deletePermitDialog(Context& ctx);

}  // namespace kv
