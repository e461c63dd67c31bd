#include "entry/new_permit.h"

namespace kv {

void newPermitEntry(Context&) {}

}  // namespace kv
