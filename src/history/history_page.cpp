#include "history/history_page.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "common/text.h"
#include "history/data_string.h"
#include "history/history_file.h"
#include "history/printed_history.h"
#include "history/wrap_text.h"
#include "platform/failure.h"
#include "records/inspection_files.h"
#include "runtime/recovery_routines.h"

namespace kv {
namespace {

// Entries go on while the cursor stands above this row.
constexpr int kPageFullRow = 20;
const std::string kEndOfRecord = repeat(' ', 31) + "END OF RECORD";

// The general routine, except that opening the history file may find no file (an empty
// history) or no folder (made once, then the file is opened again).
RecoveryRoutine historyRoutine(Context& ctx, bool& folderMade) {
    return [&ctx, &folderMade, general = generalRoutine(ctx)](const Failure& failure, Step step) {
        if (step == Step::HistoryOpen) {
            if (failure.code == failure::kFileNotFound) return Outcome::next();
            if (failure.code == failure::kPathNotFound && !folderMade) {
                folderMade = true;
                const std::string folder = ctx.state.dataFile(kHistoryFolder);
                if (!ctx.files().exists(folder)) ctx.files().makeDirectory(folder);
                return Outcome::repeat();
            }
        }
        return general(failure, step);
    };
}

// What a key on one of the bars leads to.
enum class Choice { Top, NextPage, Over, Print };

// At the end of the history, after several pages or after one.
constexpr EntryStrip kEndBar{25, 25, 32};
constexpr MenuEntry<Choice> kEndOfPages[] = {
    {25, 27, 'P', "PRINT", Choice::Print},
    {25, 38, 'T', "TOP", Choice::Top},
    {25, 47, 'O', "OVER", Choice::Over},
};
constexpr MenuEntry<Choice> kEndOfPage[] = {
    {25, 29, 'P', "PRINT", Choice::Print},
    {25, 45, 'O', "OVER", Choice::Over},
};
constexpr EntryStrip kPageFullBar{25, 20, 40};
constexpr MenuEntry<Choice> kPageFull[] = {
    {25, 23, 'P', "PRINT", Choice::Print},
    {25, 36, 'O', "OVER", Choice::Over},
    {25, 49, 'M', "MORE", Choice::NextPage},
};

class HistoryPage {
  public:
    HistoryPage(Context& ctx, std::string_view storedPermitNumber)
        : ctx_(ctx),
          stored_(storedPermitNumber),
          historyFile_(ctx.state.historyFile(permitNumberValue(storedPermitNumber))),
          recovery_(ctx.recovery, historyRoutine(ctx, folderMade_)) {}

    void run() {
        Choice choice = Choice::Top;
        while (choice != Choice::Over) {
            if (choice == Choice::Top) {
                readHistory();
                page_ = 1;
                shown_ = 0;
                next_ = 0;
            } else {
                ++page_;
            }
            drawHeading();
            choice = showEntries();
        }
    }

  private:
    void readHistory() {
        history_.reset();
        ctx_.recovery.run(Step::HistoryOpen,
                          [&] { history_ = parseHistory(ctx_.files().readAll(historyFile_)); });
    }

    void drawHeading() {
        Screen& screen = ctx_.screen();
        paintPage(screen, Role::SummaryPage);
        screen.cls();
        // The blanks run one column past row 1, so row 2 stays empty.
        screen.printLine("   PAGE 2 - PERMIT NO. " + stored_ + " --- INSPECTION RECORD ---" +
                         repeat(' ', 27));
    }

    // From where the listing stopped until a bar is answered.
    Choice showEntries() {
        Screen& screen = ctx_.screen();
        if (!history_) {
            screen.locate(4, 1);
            return endOfHistory();
        }
        for (;;) {
            // The end comes before the page-full test.
            if (next_ == history_->size()) return endOfHistory();
            if (screen.row() >= kPageFullRow) return pageFull();
            showEntry((*history_)[next_++]);
        }
    }

    void showEntry(const HistoryEntry& entry) {
        Screen& screen = ctx_.screen();
        screen.print(numberText(++shown_) + ") " + keyDate(entry.key) + "  ");
        if (entry.isTextLine()) {
            printLines(wrapText(entry.text, kScreenTextLine));
        } else {
            const DataString data(entry.key);
            screen.printLine(std::string(purposeText(data.purpose())) +
                             std::string(purposeText(data.secondPurpose())) + " - " +
                             numberText(codeValue(data.violations())) + " VIOLATION(S), " +
                             numberText(codeValue(data.corrections())) + " CORRECTION(S)");
            screen.printLine(std::string(historyNoticeText(data.notice())) +
                             std::string(historyActionText(data.action())) + "INSP. BY " +
                             inspectorName(ctx_.state.inspectors, data.inspector()));
            printLines(wrapText(entry.text, kScreenNotes));
        }
        screen.printLine();
    }

    void printLines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) ctx_.screen().printLine(line);
    }

    Choice endOfHistory() {
        ctx_.screen().print(kEndOfRecord);
        const auto keys =
            page_ > 1 ? std::span<const MenuEntry<Choice>>(kEndOfPages) : std::span(kEndOfPage);
        drawKeyLine(ctx_.screen(), kEndBar, keys, Role::SummaryPage);
        const Choice choice = chosenAction(ctx_.keyboard(), keys);
        if (choice != Choice::Print) return choice;
        return printedFromTheTop() ? Choice::Top : pageFullKeys();
    }

    Choice pageFull() {
        ctx_.screen().print("                                  == MORE ==");
        drawKeyLine(ctx_.screen(), kPageFullBar, kPageFull, Role::SummaryPage);
        return pageFullKeys();
    }

    Choice pageFullKeys() {
        for (;;) {
            const Choice choice = chosenAction(ctx_.keyboard(), kPageFull);
            if (choice != Choice::Print) return choice;
            if (printedFromTheTop()) return Choice::Top;
        }
    }

    // Prints the history. True when it is then shown again from the top, as after a single
    // page; after several pages the page-full keys apply, without their bar drawn again.
    bool printedFromTheTop() {
        printHistory(ctx_, stored_, ctx_.state.leftMargin);
        return page_ == 1;
    }

    Context& ctx_;
    std::string stored_;
    std::string historyFile_;
    bool folderMade_ = false;
    RecoveryScope recovery_;
    History history_;
    std::size_t next_ = 0;  // the entry to show next
    int shown_ = 0;         // the number of the last entry shown
    int page_ = 1;
};

}  // namespace

void historyPage(Context& ctx, std::string_view storedPermitNumber) {
    HistoryPage(ctx, storedPermitNumber).run();
}

}  // namespace kv
