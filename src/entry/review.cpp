#include "entry/review.h"

namespace kv {

void doAnotherScreen(Context&) {}

}  // namespace kv
