#pragma once

#include "startup/context.h"

namespace kv {

// "BUILDING PERMIT DATA SUMMARY": the record buffer with its item letters (A) to (Y), written in
// the current colours; the colour is white on black afterwards.
void permitSummary(Context& ctx);

}  // namespace kv
