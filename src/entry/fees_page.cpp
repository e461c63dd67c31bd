/*
 * Asks for the construction and fee details of a permit, top to bottom, and stores each answer as
 * soon as it is accepted. Fees, date and status go through rules that may ask again; the other
 * fields keep what editField returns. Since F10 unwinds out of the page, a repeat starts from the
 * fixed defaults and overwrites the answers already stored.
 */
#include <cstddef>
#include <optional>
#include <string>

#include "common/text.h"
#include "entry/answer_rules.h"
#include "entry/entry_page.h"
#include "entry/entry_pages.h"
#include "platform/clock.h"

namespace kv {
namespace {

constexpr EntryField kConstructionType{2, 2, "ENTER CONSTRUCTION TYPE. - ", 2, 29, 2};
constexpr EntryField kUseGroup{2, 35, "ENTER PRIMARY USE GROUP. - ", 2, 62, 2};
// Kept whole when overlong, so that moneyRule sees all the characters typed and not just the first
// five.
constexpr EntryField kPermitFee{6, 2, "ENTER PERMIT FEE. - $", 6, 23, 5, Overlong::Kept};
constexpr EntryField kPlanReviewFee{6, 33, "ENTER PLAN REVIEW FEE. - $", 6, 59, 5, Overlong::Kept};
// The prompt's trailing blanks clear the field when the date is asked again.
constexpr EntryField kDateIssued{10, 22, "ENTER DATE ISSUED. -             ", 10, 43, 10};
constexpr EntryField kFloodHazard{15, 2, "FLOOD PLAIN ? (Y/N) - ", 15, 24, 1};
constexpr EntryField kPlansApproved{15, 36, "PLANS APPROVED ? (Y/N) - ", 15, 59, 1};
// The prompt's last two blanks cover columns 34 and 35, so redrawing it after a refusal also
// clears the field at column 34.
constexpr EntryField kPermitStatus{19, 17, " PERMIT STATUS. -  ", 19, 34, 1};

std::string askFee(Context& ctx, const EntryField& field) {
    std::string fee = askField(ctx, field, "0    ", F10::RedoPage, moneyRule(field));
    // The field still shows the answer as typed; this replaces it with the digits that are stored.
    showAgain(ctx.screen(), field, fee);
    return fee;
}

std::string askDateIssued(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.printAt(10, 55, "(mo-day-yr)");
    screen.printAt(12, 15, "(if today's date, just hit enter)");
    // Today's date passes through dateRule like a typed one. A refusal beeps and offers today's
    // date again.
    std::string date = askField(ctx, kDateIssued, dateText(ctx.clock().today()), F10::RedoPage,
                                dateRule, Refusal::Beep);
    // Shows the stored form: 03/04/1997 as typed becomes 03-04-1997 on the screen.
    screen.printAt(kDateIssued.row, kDateIssued.column, date);
    return date;
}

std::string askPermitStatus(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.printAt(18, 41, "1=OPEN");
    screen.printAt(19, 41, "2=CLOSED");
    screen.printAt(20, 41, "3=C OF O ISSUED");
    return askField(ctx, kPermitStatus, "1", F10::RedoPage, [](const std::string& answer) {
        // The yes-or-no rule is turned into the form askField expects: the answer itself when
        // accepted, nothing when refused. Digits 4 to 9 are accepted besides the three listed.
        return permitStatusRule(answer) ? std::optional<std::string>(answer) : std::nullopt;
    });
}

}  // namespace

void feesPage(Context& ctx, PermitAnswers& answers) {
    setUpEntryPage(ctx, KeyLine::LaterPage);
    answers.constructionType = askField(ctx, kConstructionType, "5B", F10::RedoPage);
    answers.useGroup = askField(ctx, kUseGroup, "R4", F10::RedoPage);
    answers.permitFee = askFee(ctx, kPermitFee);
    answers.planReviewFee = askFee(ctx, kPlanReviewFee);
    answers.dateIssued = askDateIssued(ctx);
    answers.floodHazard = askField(ctx, kFloodHazard, "N", F10::RedoPage);
    // The answer to the plans-approved prompt is held in pa347Required, and fillRecord copies it
    // to the record field of that name.
    answers.pa347Required = askField(ctx, kPlansApproved, "N", F10::RedoPage);
    answers.permitStatus = askPermitStatus(ctx);
}

}  // namespace kv
