#include "entry/permit_summary.h"

namespace kv {

void permitSummary(Context&) {}

}  // namespace kv
