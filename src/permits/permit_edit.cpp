#include "permits/permit_edit.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/money_digits.h"
#include "common/palette.h"
#include "common/text.h"
#include "permits/edit_items.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "printouts/certificate.h"

namespace kv {
namespace {

// Below the last answer and its guide of every item screen.
constexpr int kRefusalRow = 18;

constexpr char kEscape = 'Z';

// The item to edit, by its letter on the summary page; none for Z. Every other key is ignored.
const EditItem* chooseItem(Context& ctx) {
    Screen& screen = ctx.screen();
    screen.locate(25, 4);
    paint(screen, Role::Attention);
    screen.print("            ENTER LETTER OF ITEM YOU WISH TO EDIT  (Z TO EXCAPE)        ");
    std::string letters;
    for (const EditItem& item : editItems()) letters.push_back(item.letter);
    return editItem(ctx.keyboard().choice(letters + kEscape));
}

// Items A to G are framed in blue, H to Y in light green; item H's title stands on the page's
// own cyan. A refusal of the answers before is said below the answers.
void drawItemScreen(Context& ctx, const EditItem& item, std::string_view refusal) {
    Screen& screen = ctx.screen();
    paintPage(screen, item.letter <= 'G' ? Role::SummaryPage : Role::LaterItemsPage);
    screen.cls();
    paint(screen, item.letter == 'H' ? Role::ItemTitleOnPage : Role::Banner);
    screen.printAt(5, 5, item.title);
    paint(screen, Role::SummaryPage);
    for (const ItemText& text : item.texts) {
        screen.printAt(text.row, text.column, text.text(ctx.state.record));
    }
    screen.printAt(kRefusalRow, 20, refusal);
}

std::string readAnswer(Context& ctx, const ItemAnswer& answer) {
    Screen& screen = ctx.screen();
    const Guide& guide = answer.guide;
    if (!guide.text.empty() || guide.length > 0) {
        screen.printAt(guide.row, guide.column,
                       guide.text.empty() ? repeat('*', static_cast<std::size_t>(guide.length))
                                          : std::string(guide.text));
    }
    screen.locate(answer.row, answer.column);
    Keyboard& keyboard = ctx.keyboard();
    switch (answer.kind) {
        case AnswerKind::Item:
            return keyboard.itemAnswer(answer.prompt, false);
        case AnswerKind::ItemQuestion:
            return keyboard.itemAnswer(answer.prompt, true);
        case AnswerKind::Line:
            break;
    }
    return keyboard.lineAnswer(answer.prompt);
}

// Each rule below returns false when the answer is refused and the item screen is to be shown
// again.

bool storeAsTyped(Context& ctx, const EditItem& item) {
    for (const ItemAnswer& answer : item.answers) {
        answer.store(ctx.state.record, readAnswer(ctx, answer));
    }
    return true;
}

bool refuseEdit(Context& ctx) {
    ctx.keyboard().getKey();
    return true;
}

// An empty answer keeps the number; a number of blanks only, typed in quotes, is refused.
bool storePropertyNumber(Context& ctx, const ItemAnswer& answer) {
    const std::string typed = readAnswer(ctx, answer);
    if (typed.empty()) return true;
    if (typed == repeat(' ', decltype(PermitRecord::propertyNumber)::width)) {
        ctx.speaker().beep();
        return false;
    }
    answer.store(ctx.state.record, typed);
    ctx.state.returnCode = 0;
    return true;
}

bool storeYesNoFlag(Context& ctx, const ItemAnswer& answer) {
    const std::string flag = upper(readAnswer(ctx, answer));
    if (flag != "Y" && flag != "N" && !flag.empty()) {
        ctx.speaker().beep();
        return false;
    }
    answer.store(ctx.state.record, flag);
    return true;
}

// Each amount is taken as the new-permit entry takes it; one that is no amount or does not fit
// its field is refused with a message, never cut, and nothing of the item is stored.
bool storeAmounts(Context& ctx, const EditItem& item, std::string& refusal) {
    std::vector<std::string> amounts;
    for (const ItemAnswer& answer : item.answers) {
        const auto width = static_cast<std::size_t>(answer.guide.length);
        auto digits = moneyDigits(trim(readAnswer(ctx, answer)), width);
        if (!digits) {
            ctx.speaker().beep();
            refusal = "NOT AN AMOUNT OF AT MOST " + std::to_string(width) + " DIGITS - TRY AGAIN";
            return false;
        }
        amounts.push_back(std::move(*digits));
    }
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        item.answers[i].store(ctx.state.record, amounts[i]);
    }
    return true;
}

// Status 3 closes the permit with a certificate of occupancy, which is offered at once.
bool storePermitStatus(Context& ctx, const ItemAnswer& answer) {
    const std::string typed = readAnswer(ctx, answer);
    if (typed.empty() || typed.front() < '1' || typed.front() > '9') return false;
    answer.store(ctx.state.record, typed.substr(0, 1));
    if (typed.front() == '3') {
        printCertificate(ctx, ctx.state.leftMargin);
        ctx.state.returnCode = 0;
    }
    return true;
}

// False when the item screen is to be shown again; refusal then says why, or is empty.
bool answerItem(Context& ctx, const EditItem& item, std::string& refusal) {
    refusal.clear();
    switch (item.check) {
        case ItemCheck::None:
            return storeAsTyped(ctx, item);
        case ItemCheck::NotEditable:
            return refuseEdit(ctx);
        case ItemCheck::PropertyNumber:
            return storePropertyNumber(ctx, item.answers.front());
        case ItemCheck::YesNoFlag:
            return storeYesNoFlag(ctx, item.answers.front());
        case ItemCheck::Amounts:
            return storeAmounts(ctx, item, refusal);
        case ItemCheck::PermitStatus:
            break;
    }
    return storePermitStatus(ctx, item.answers.front());
}

}  // namespace

bool editPermit(Context& ctx) {
    const EditItem* const chosen = chooseItem(ctx);
    if (!chosen) return false;
    const EditItem& item = *chosen;
    std::string refusal;
    do {
        drawItemScreen(ctx, item, refusal);
    } while (!answerItem(ctx, item, refusal));
    return item.check != ItemCheck::NotEditable;
}

}  // namespace kv
