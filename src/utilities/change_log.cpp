/*
 * Shows what the journal holds about one permit, offers to print it, and offers to bring the
 * permit back if it was deleted and its slot is still empty. The journal is read anew for each
 * number asked for, so a restore or another change made in between is seen the next time. The
 * changes picked out are pointers to the journal's entries, so the journal has to stay alive until
 * the restore is over.
 */
#include "utilities/change_log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/boxed_question.h"
#include "common/numeric.h"
#include "common/permit_numbers.h"
#include "records/permit_file.h"
#include "runtime/permit_number_prompt.h"
#include "runtime/permit_slot.h"
#include "runtime/text_viewer.h"
#include "utilities/change_log_text.h"
#include "utilities/permit_restore.h"

namespace kv {
namespace {

constexpr int kTextColumn = 15;

// A framed question of the change log, Y or N.
bool yesInBox(Context& ctx, std::span<const RoleText> lines) {
    return askInBox(ctx.screen(), ctx.keyboard(),
                    BoxedQuestion<bool>{Role::Menu, Border::Set, " CHANGE LOG", 8, 60, lines,
                                        kYesNo, Role::Menu});
}

// A framed notice of the change log, which any key ends.
void noticeInBox(Context& ctx, std::span<const RoleText> lines) {
    // Asked like a question but with no keys of its own, so the returned bool means nothing and is
    // dropped.
    askInBox(ctx.screen(), ctx.keyboard(),
             BoxedQuestion<bool>{Role::Menu,
                                 Border::Set,
                                 " CHANGE LOG",
                                 8,
                                 60,
                                 lines,
                                 {},
                                 Role::Menu,
                                 std::nullopt,
                                 true});
}

// The permit asked for; nothing for Q.
std::optional<std::int32_t> askForPermit(Context& ctx) {
    PermitNumberPrompt prompt(ctx, "CHANGE LOG", "PERMIT NUMBER ");
    for (;;) {
        const std::optional<std::string> answer = prompt.ask();
        if (!answer) return std::nullopt;
        const double number = numericValue(*answer);
        if (prompt.inRange(number)) {
            // Going through the slot turns the typed value, a double, into a whole permit number:
            // slot 12 above a base of 1000 gives 1012.
            return ctx.state.recordBase + slotForValue(number, ctx.state.recordBase);
        }
        prompt.refuse("NUMBER OUT OF RANGE - TRY AGAIN");
    }
}

JournalContents readJournal(Context& ctx) {
    JournalContents journal;
    ctx.recovery.run(Step::ChangeLogReadJournal, [&] {
        // The step may be run again after a failure part way through the file; without this reset
        // the lines already added would be in the journal twice.
        journal = {};
        ctx.terminal.journal().file().read(
            0, [&](JournalLines&& lines) { journal.add(std::move(lines)); });
    });
    return journal;
}

void printLog(Context& ctx, std::int32_t permit, const std::vector<std::string>& lines) {
    Printer& printer = ctx.printer();
    printer.beginJob({PrintKind::ChangeLog, permit});
    printer.setWidth(Printer::kDefaultWidth);
    printer.send(printedChangeLog(ctx.state, ctx.state.leftMargin, permit, lines));
    // Only the end of the job runs under recovery, so a repeat after a printer fault makes this
    // call again and not the sends before it.
    ctx.recovery.run(Step::ChangeLogPrint, [&] { printer.endJob(); });
}

// When the permit's slot holds none, the offer to bring back what its last delete took.
void offerRestore(Context& ctx, std::int32_t permit, const DeletedPermit& deleted) {
    const PermitRecord now = readPermitSlot(ctx, Step::ChangeLogReadSlot, permit);
    // The journal tells of the delete, but the slot may have been filled since. A number of 1 or
    // more means a permit stands there, and nothing is offered.
    if (numericValue(now.permitNumber.str()) >= 1) return;
    const std::string number = fiveDigits(permit) + "B";
    const LoggedChange& deletion = *deleted.deletion;
    const std::string when = "PERMIT " + number + " WAS DELETED ON " +
                             shownTime(deletion.entry.time).substr(0, 10) + ".";
    const RoleText question[] = {
        {Role::Prompt, 10, kTextColumn, when},
        {Role::Prompt, 12, kTextColumn,
         deleted.historyFile ? "BRING IT BACK, WITH ITS INSPECTION HISTORY?"
                             : "BRING IT BACK AS IT WAS?"},
        {Role::Prompt, 14, 38, "(Y/N)"},
    };
    if (!yesInBox(ctx, question)) return;
    // Starts as SlotInUse so that the notice says the permit is back only when restorePermit
    // itself reported Restored. It can still report the slot in use, although the slot was empty
    // when read above.
    RestoreEnd end = RestoreEnd::SlotInUse;
    ctx.recovery.run(Step::ChangeLogRestore, [&] { end = restorePermit(ctx, permit, deleted); });
    const std::string told = end == RestoreEnd::Restored
                                 ? "PERMIT " + number + " IS ON FILE AGAIN."
                                 : "PERMIT " + number + " IS ON FILE: IT WAS NOT BROUGHT BACK.";
    const RoleText notice[] = {{Role::Prompt, 11, kTextColumn, told},
                               {Role::Menu, 14, kTextColumn, "PRESS ANY KEY TO GO ON"}};
    noticeInBox(ctx, notice);
}

void showChangeLog(Context& ctx, std::int32_t permit) {
    const JournalContents journal = readJournal(ctx);
    const std::vector<const LoggedChange*> changes = changesOfPermit(journal, permit);
    // Built even when there are no changes, so the viewer opens for every number asked for; the
    // journal's damaged mark is handed on to the text as well.
    const std::vector<std::string> lines = changeLogLines(permit, changes, journal.damaged);
    // The first page in the menu's colours, as the inspector list is shown.
    paint(ctx.screen(), Role::Menu);
    showText(ctx, lines);
    // Without changes there is nothing to print and no deletion to look for, so the number prompt
    // comes next.
    if (changes.empty()) return;
    const std::string number = fiveDigits(permit) + "B";
    const std::string print = "PRINT THE CHANGES OF PERMIT " + number + "?";
    const RoleText question[] = {{Role::Prompt, 11, kTextColumn, print},
                                 {Role::Prompt, 14, 38, "(Y/N)"}};
    // N skips only the printing; the offer to restore follows either answer. The paper gets the
    // same lines as the screen.
    if (yesInBox(ctx, question)) printLog(ctx, permit, lines);
    if (const std::optional<DeletedPermit> deleted = lastDeletion(changes, permit)) {
        offerRestore(ctx, permit, *deleted);
    }
}

}  // namespace

void changeLog(Context& ctx) {
    // The loop tests whether a number was given, not its value; the empty answer of Q ends it.
    while (const std::optional<std::int32_t> permit = askForPermit(ctx)) {
        showChangeLog(ctx, *permit);
    }
}

}  // namespace kv
