#include "permits/permit_view.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/bottom_question.h"
#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "history/history_page.h"
#include "journal/field_changes.h"
#include "permits/permit_edit.h"
#include "permits/permit_summary.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "printouts/permit_printout.h"
#include "records/permit_file.h"
#include "runtime/flow_change.h"
#include "runtime/permit_claim.h"
#include "runtime/permit_number_prompt.h"

namespace kv {
namespace {

// returnCode while a printout runs: a printer fault left with Esc comes back to the permit.
constexpr int kResumeAtPermit = 2;

// One stay in the permit view: the permit file and the slot of the permit on screen.
class PermitViewer {
  public:
    explicit PermitViewer(Context& ctx)
        : ctx_(ctx), file_(ctx.files(), ctx.state.dataFile(kPermitFile)) {
        ctx_.recovery.run(Step::ViewOpenPermitFile, [&] { file_.open(); });
    }

    // The prompt screen, until a permit on file is in the record buffer. Q leaves the view.
    void askForPermit() {
        PermitNumberPrompt prompt(ctx_, "VIEW BUILDING PERMIT", "REVIEW PERMIT NUMBER ");
        for (;;) {
            const std::optional<std::string> answer = prompt.ask();
            if (!answer) returnToMainLoop(ctx_.machine);
            const double number = numericValue(*answer);
            if (!prompt.inRange(number)) {
                prompt.refuse("NUMBER OUT OF RANGE - TRY AGAIN");
                continue;
            }
            slot_ = slotForValue(number, ctx_.state.recordBase);
            readSlot();
            if (numericValue(ctx_.state.record.permitNumber.str()) >= 1) return;
            prompt.refuse("NUMBER NOT ON FILE - TRY AGAIN   ");
        }
    }

    // After a return to the main loop the record buffer still holds the permit shown, read
    // from the slot the flow that gave up its screen names.
    void resumeAtRecordBuffer() {
        RunState& state = ctx_.state;
        slot_ = state.resumeSlot > 0
                    ? state.resumeSlot
                    : slotForValue(numericValue(state.record.permitNumber.str()), state.recordBase);
        state.resumeSlot = 0;
    }

    // The permit with its key line, until the user asks for another permit. M leaves the view.
    void showUntilViewAnother() {
        bool redraw = true;
        bool another = false;
        const MenuEntry<std::function<void()>> keys[] = {
            {25, 6, 'V', "VIEW ANOTHER", [&] { another = true; }},
            {25, 25, 'E', "EDIT", [&] { redraw = !editAndAskToSave(); }},
            {25, 36, 'M', "MAIN MENU", [&] { returnToMainLoop(ctx_.machine); }},
            {25, 52, 'P', "PRINT", [&] { print(); }},
            {25, 64, 'B', "SEE BACK",
             [&] { historyPage(ctx_, ctx_.state.record.permitNumber.str()); }},
        };
        while (!another) {
            // Without redraw only the key line, over the save question.
            if (redraw) showSummaryPage(ctx_.screen(), ctx_.state.record);
            drawKeyLine(ctx_.screen(), {25, 5, 72}, keys, Role::Plain);
            redraw = true;
            chosenAction(ctx_.keyboard(), keys)();
        }
    }

  private:
    void readSlot() {
        ctx_.recovery.run(Step::ViewReadSlot, [&] { ctx_.state.record = file_.read(slot_); });
    }

    void print() {
        RunState& state = ctx_.state;
        state.returnCode = kResumeAtPermit;
        state.resumeSlot = slot_;
        printPermit(ctx_, state.leftMargin, PrintMode::Normal);
        state.returnCode = 0;
        state.resumeSlot = 0;
    }

    // The permit a change of the slot on screen claims: the slot's own number, whatever number
    // the slot holds.
    std::int32_t slotPermit() const { return slot_ + ctx_.state.recordBase; }

    // The edit, then the save question, with the permit claimed throughout. True when the edit
    // was saved and the summary on screen shows the permit as stored; false when the permit is
    // to be shown again as read (another terminal's claim included).
    bool editAndAskToSave() {
        RunState& state = ctx_.state;
        const std::optional<LockSet> claim = claimPermit(ctx_, slotPermit());
        if (!claim) {
            readSlot();
            return false;
        }
        // The edit starts from the permit as it stands now: what another terminal saved since
        // it was shown is edited on, not over.
        const PermitRecord shown = state.record;
        readSlot();
        const PermitRecord read = state.record;
        if (read.bytes() != shown.bytes()) showSummaryPage(ctx_.screen(), read);
        if (!editPermit(ctx_)) {
            readSlot();
            return false;
        }
        showSummaryPage(ctx_.screen(), state.record);
        if (yesAtBottom(ctx_.screen(), ctx_.keyboard(),
                        {24, "   SAVE THIS EDIT ?     (Y/N)   ", Role::Attention, Role::Plain})) {
            saveEdit(read);
            return true;
        }
        readSlot();
        return false;
    }

    // The edit goes back into the slot it was read from, so that a slot holding another
    // number never overwrites the permit of that number; only the fields the edit changed from
    // read are written, onto the slot as it stands.
    void saveEdit(const PermitRecord& read) {
        PermitRecord& edited = ctx_.state.record;
        const std::int32_t permit = slotPermit();
        makeChange(ctx_, Step::ViewSaveEdit, {"edit", permit, {claimLock(permit)}},
                   [&](Change& change) {
                       const PermitRecord current = file_.read(slot_);
                       const PermitRecord after = withChangedFields(current, read, edited);
                       if (after.bytes() == current.bytes()) return false;
                       change.describe(changedFields(current, after));
                       change.putSlot(slot_, after);
                       edited = after;
                       return true;
                   });
    }

    Context& ctx_;
    PermitFile file_;
    std::int32_t slot_ = 0;
};

}  // namespace

void permitView(Context& ctx) {
    PermitViewer viewer(ctx);
    for (;;) {
        viewer.askForPermit();
        viewer.showUntilViewAnother();
    }
}

void showPermit(Context& ctx) {
    PermitViewer viewer(ctx);
    viewer.resumeAtRecordBuffer();
    for (;;) {
        viewer.showUntilViewAnother();
        viewer.askForPermit();
    }
}

}  // namespace kv
