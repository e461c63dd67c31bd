#include "permits/permit_view.h"

namespace kv {

void permitView(Context&) {}
void showPermit(Context&) {}

}  // namespace kv
