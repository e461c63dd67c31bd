#include "permits/permit_edit.h"

namespace kv {

void editPermit(Context&) {}

}  // namespace kv
