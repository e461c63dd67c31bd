/*
 * Shows the scheduled calls page by page and carries out the key pressed under each page. read()
 * loads the calls and cuts them into pages; run() then draws a page, waits for a key and acts on
 * it until the user exits or the list is empty. Drawing, the cancel question and the printout
 * share one numbering, the call's position in calls_ plus one. Cancelling changes positions and
 * page breaks, so the list is then loaded and cut again.
 */
#include "inspections/scheduled_list.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "common/bottom_question.h"
#include "common/menu_screen.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "common/text.h"
#include "history/inspection_printing_routine.h"
#include "history/scheduled_calls.h"
#include "inspections/scheduled_lines.h"
#include "platform/printer.h"
#include "records/permit_file.h"
#include "runtime/other_terminal_screen.h"
#include "runtime/permit_slot.h"
#include "runtime/printout_delivery.h"
#include "runtime/shared_values.h"

namespace kv {
namespace {

// Rows 3 to 22 give a page 20 rows for calls; the rows below hold the end mark, the cancel
// question and the keys.
constexpr int kFirstEntryRow = 3;
constexpr int kLastEntryRow = 22;
constexpr int kEndRow = 23;
constexpr int kAskRow = 24;
constexpr int kColumns = 80;

// More and Top use the same column and are not offered together: More needs a page after this one,
// Top needs this to be the last of several.
enum class ListKey { Print, Cancel, More, Top, Exit };

constexpr EntryStrip kKeyBar{25, 16, 50};
// A page with more after it.
constexpr MenuEntry<ListKey> kMoreKeys[] = {
    {25, 18, 'P', "PRINT", ListKey::Print},
    {25, 30, 'C', "CANCEL", ListKey::Cancel},
    {25, 43, 'M', "MORE", ListKey::More},
    {25, 55, 'E', "EXIT", ListKey::Exit},
};
// The last of several pages.
constexpr MenuEntry<ListKey> kLastKeys[] = {
    {25, 18, 'P', "PRINT", ListKey::Print},
    {25, 30, 'C', "CANCEL", ListKey::Cancel},
    {25, 43, 'T', "TOP", ListKey::Top},
    {25, 55, 'E', "EXIT", ListKey::Exit},
};
// The only page.
constexpr MenuEntry<ListKey> kOnlyKeys[] = {
    {25, 18, 'P', "PRINT", ListKey::Print},
    {25, 30, 'C', "CANCEL", ListKey::Cancel},
    {25, 55, 'E', "EXIT", ListKey::Exit},
};

// The calls of one screen page: [first, end).
struct Page {
    // Indexes into calls_ from 0: a page showing calls 5 to 9 has first 4 and end 9.
    std::size_t first;
    std::size_t end;
};

class ScheduledList {
  public:
    explicit ScheduledList(Context& ctx)
        : ctx_(ctx), permits_(ctx.files(), ctx.state.dataFile(kPermitFile)) {}

    void run() {
        read();
        std::size_t page = 0;
        for (;;) {
            if (calls_.empty()) {
                showEmpty();
                return;
            }
            // Cancelling can remove the last page, so the index is pulled back to one that exists.
            // The empty list has returned above, which keeps size() - 1 from wrapping around.
            page = std::min(page, pages_.size() - 1);
            switch (shownPage(page)) {
                case ListKey::Print:
                    print();
                    break;
                case ListKey::Cancel:
                    // On false the list is unchanged, and the same page is drawn again.
                    if (cancelOnPage(pages_[page])) read();
                    break;
                case ListKey::More:
                    // No bound is checked here because M is offered only when another page
                    // follows.
                    ++page;
                    break;
                case ListKey::Top:
                    page = 0;
                    break;
                case ListKey::Exit:
                    return;
            }
        }
    }

  private:
    // schedule.fil as it stands, each call with its permit, laid out into pages.
    void read() {
        calls_.clear();
        readHighestNumberAgain(ctx_);
        for (ScheduledCall& call : readScheduledCalls(ctx_, Step::ScheduledReadCalls)) {
            // The number is copied first because the next statement moves call away before it
            // looks up the permit.
            const std::int32_t number = call.permit;
            calls_.push_back({std::move(call),
                              permitOnFile(ctx_, permits_, Step::ScheduledReadPermits, number)});
        }
        pages_.clear();
        int row = kFirstEntryRow;
        for (std::size_t i = 0; i < calls_.size(); ++i) {
            const auto height = static_cast<int>(linesOf(i).size());
            // A call too long for a page of its own stands alone on one, cut at its foot.
            if (pages_.empty() || row + height - 1 > kLastEntryRow) {
                // The page starts out empty; the assignment to end below takes in the call.
                pages_.push_back({i, i});
                row = kFirstEntryRow;
            }
            pages_.back().end = i + 1;
            // One blank row follows each call. Calls of 3 lines start at rows 3, 7, 11, 15 and 19;
            // a sixth would start at 23 and opens a new page.
            row += height + 1;
        }
    }

    // Used both to measure and to draw, so the heights read() counted match the rows shownPage()
    // fills.
    std::vector<std::string> linesOf(std::size_t i) const {
        return listedCallLines(i + 1, calls_[i], kScheduledScreenText);
    }

    void drawHeading() {
        Screen& screen = ctx_.screen();
        paintPage(screen, Role::SummaryPage);
        screen.cls();
        screen.printAt(1, 21, "     --- SCHEDULED INSPECTIONS ---");
    }

    void showEmpty() {
        Screen& screen = ctx_.screen();
        drawHeading();
        screen.printAt(kFirstEntryRow, 26, "NO INSPECTIONS ARE SCHEDULED.");
        screen.printAt(kEndRow, 1, repeat(' ', 31) + "END OF RECORD");
        paint(screen, Role::KeyLine);
        screen.printAt(25, 28, " PRESS ANY KEY TO EXIT ");
        paint(screen, Role::SummaryPage);
        ctx_.keyboard().getKey();
    }

    // The page drawn; the key pressed under it.
    ListKey shownPage(std::size_t page) {
        Screen& screen = ctx_.screen();
        drawHeading();
        int row = kFirstEntryRow;
        for (std::size_t i = pages_[page].first; i < pages_[page].end; ++i) {
            for (const std::string& line : linesOf(i)) {
                // Reached only by a call of more than 20 lines, since read() fitted the others to
                // the page.
                if (row > kLastEntryRow) break;
                // The cut at 80 columns keeps a long owner or site line from running into the next
                // row.
                screen.printAt(row++, 1, line.substr(0, kColumns));
            }
            ++row;
        }
        Keyboard& keyboard = ctx_.keyboard();
        if (page + 1 < pages_.size()) {
            screen.printAt(kEndRow, 1, repeat(' ', 34) + "== MORE ==");
            drawKeyLine(screen, kKeyBar, kMoreKeys, Role::SummaryPage);
            return chosenAction(keyboard, kMoreKeys);
        }
        screen.printAt(kEndRow, 1, repeat(' ', 31) + "END OF RECORD");
        if (pages_.size() == 1) {
            drawKeyLine(screen, kKeyBar, kOnlyKeys, Role::SummaryPage);
            return chosenAction(keyboard, kOnlyKeys);
        }
        drawKeyLine(screen, kKeyBar, kLastKeys, Role::SummaryPage);
        return chosenAction(keyboard, kLastKeys);
    }

    // Asks which call of the page to cancel and whether to; true when the list is to be read
    // again.
    bool cancelOnPage(const Page& page) {
        Screen& screen = ctx_.screen();
        // first counts from 0 and end is exclusive, so end is already the number of the page's
        // last call.
        const std::string range =
            std::to_string(page.first + 1) + " TO " + std::to_string(page.end);
        screen.locate(kAskRow, 1);
        const std::string typed =
            ctx_.keyboard().itemAnswer("CANCEL WHICH CALL (" + range + ", ENTER FOR NONE)", true);
        // stoul throws on text without digits, and five digits at most keep the value within its
        // range.
        if (typed.empty() || typed.size() > 5 || !allDigits(typed)) return false;
        const auto number = static_cast<std::size_t>(std::stoul(typed));
        // This also turns away 0, as first is at least 0.
        if (number <= page.first || number > page.end) return false;
        const ListedCall& listed = calls_[number - 1];
        const ScheduledCall& call = listed.call;
        const std::string what = call.due + " FOR " + fiveDigits(call.permit) + "B";
        const std::string question = "  CANCEL THE INSPECTION OF " + what + " ?  (Y/N)  ";
        // Centres the question: at 59 characters it starts in column 41 - 29 = 12.
        if (!yesAtBottom(screen, ctx_.keyboard(),
                         {static_cast<int>(41 - question.size() / 2), question, Role::Attention,
                          Role::SummaryPage})) {
            return false;
        }
        // Without a permit on file the cancelling is not noted in a history.
        const CancelNote note = listed.permit ? CancelNote::InHistory : CancelNote::None;
        // The list may be older than the file by now; a count of 0 means the call was no longer
        // there to cancel.
        if (cancelScheduledCalls(ctx_, Step::ScheduledCancelCall, call.permit, {call}, note) == 0) {
            otherTerminalScreen(ctx_, "SCHEDULED INSPECTIONS",
                                {"THE INSPECTION OF " + what + " IS NO LONGER SCHEDULED:",
                                 "IT WAS CANCELLED OR MOVED TO THE CALL LIST MEANWHILE."});
        }
        // True even when nothing was cancelled, because the list shown is then out of date.
        return true;
    }

    // Prints every call in calls_ as last read, whichever page is shown, without reading
    // schedule.fil again.
    void print() {
        const RecoveryScope printing(ctx_.recovery, inspectionPrintingRoutine(ctx_));
        // Done before the printout is composed, which takes the printer state and margin as they
        // stand then.
        readPrinterLinesAgain(ctx_);
        Printer& printer = ctx_.printer();
        printer.beginJob({PrintKind::CallList, std::nullopt});
        printer.setWidth(Printer::kDefaultWidth);
        printer.send(scheduledListPrintout(ctx_.state, ctx_.state.leftMargin, calls_,
                                           dateText(ctx_.clock().today())));
        deliverPrintout(ctx_, Step::ScheduledListDeliver);
    }

    Context& ctx_;
    PermitFile permits_;
    std::vector<ListedCall> calls_;  // by due date
    // The pages cover calls_ without gaps, and are valid only for the calls read together with
    // them.
    std::vector<Page> pages_;
};

}  // namespace

void scheduledInspections(Context& ctx) {
    ScheduledList(ctx).run();
}

}  // namespace kv
