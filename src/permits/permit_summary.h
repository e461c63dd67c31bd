#pragma once

#include <string_view>

#include "platform/screen.h"
#include "records/permit_record.h"

namespace kv {

// "BUILDING PERMIT DATA SUMMARY": the record with its item letters (A) to (Y), written in the
// current colours; the colour is white on black afterwards.
void permitSummary(Screen& screen, const PermitRecord& record);

// The summary page on a screen of its own (black on cyan, blue border), row 25 left for its key
// line or question; the colour is white on black afterwards.
void showSummaryPage(Screen& screen, const PermitRecord& record);

}  // namespace kv
