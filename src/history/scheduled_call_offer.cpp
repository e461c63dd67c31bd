/*
 * Asks, after a status change to 2 or 3, whether the calls still scheduled for the permit should
 * go, and on Y hands the same list it counted to cancelScheduledCalls.
 */
#include "history/scheduled_call_offer.h"

#include <string>
#include <vector>

#include "common/boxed_question.h"
#include "common/permit_numbers.h"
#include "history/scheduled_calls.h"

namespace kv {
namespace {

bool closes(std::string_view status) {
    return status == "2" || status == "3";
}

}  // namespace

bool offerToCancelScheduledCalls(Context& ctx, std::int32_t permit, std::string_view statusBefore,
                                 std::string_view statusAfter) {
    // Going from 2 to 3 passes this test and asks again; storing 2 over 2 stops here, before the
    // schedule is read.
    if (!closes(statusAfter) || statusAfter == statusBefore) return false;
    const std::vector<ScheduledCall> calls =
        callsOfPermit(readScheduledCalls(ctx, Step::ScheduledReadCalls), permit);
    if (calls.empty()) return false;
    const std::string permitText = "PERMIT " + fiveDigits(permit) + "B ";
    const std::string state =
        permitText + (statusAfter == "2" ? "IS NOW CLOSED." : "NOW HAS ITS C OF O.");
    const bool one = calls.size() == 1;
    const std::string count = std::to_string(calls.size()) +
                              (one ? " INSPECTION IS" : " INSPECTIONS ARE") +
                              " STILL SCHEDULED FOR IT.";
    const RoleText lines[] = {
        {Role::Prompt, 11, 20, state},
        {Role::Prompt, 12, 20, count},
        {Role::Prompt, 13, 20, one ? "CANCEL IT ? " : "CANCEL THEM ? "},
        {Role::Emphasis, 14, 37, "(Y / N)"},
    };
    if (askInBox(ctx.screen(), ctx.keyboard(),
                 BoxedQuestion<bool>{Role::Menu, Border::Set, "SCHEDULED INSPECTIONS", 6, 50, lines,
                                     kYesNo, Role::Prompt})) {
        // The list may have aged while the question stood on screen; the cancelling matches it
        // against the file again and skips calls that are gone.
        cancelScheduledCalls(ctx, Step::ScheduledCancelAfterClose, permit, calls,
                             CancelNote::InHistory);
    }
    // True after N as well, since the box was drawn either way.
    return true;
}

}  // namespace kv
