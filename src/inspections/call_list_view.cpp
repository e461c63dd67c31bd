#include "inspections/call_list_view.h"

#include <string>
#include <vector>

#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "history/data_string.h"
#include "history/history_file.h"
#include "history/wrap_text.h"
#include "records/inspection_files.h"

namespace kv {
namespace {

// A new entry starts only while the cursor stands on this row or above.
constexpr int kLastEntryRow = 19;
// A key whose twelfth character is not "*" is not a call's: its text is always broken.
constexpr WrapRule kOddCallText{0, kCallListText.firstLimit, kCallListText.blankAdded};

// Under a full page: whether the list goes on.
constexpr EntryStrip kMoreBar{25, 20, 40};
constexpr MenuEntry<bool> kMoreKeys[] = {
    {25, 24, 'E', "EXIT", false},
    {25, 48, 'M', "MORE", true},
};
// At the end of a list of several pages: whether it is shown again from call 1.
constexpr EntryStrip kEndBar{25, 18, 44};
constexpr MenuEntry<bool> kEndKeys[] = {
    {25, 21, 'E', "EXIT", false},
    {25, 42, 'T', "TOP OF RECORD", true},
};

class CallListView {
  public:
    explicit CallListView(Context& ctx) : ctx_(ctx), callList_(ctx.state.dataFile(kCallListFile)) {}

    void run() {
        ctx_.recovery.run(Step::CallListViewCreate, [&] { ctx_.files().touch(callList_); });
        while (shownFromTheTop()) {
        }
    }

  private:
    // True when T asks for the list from call 1 again.
    bool shownFromTheTop() {
        std::vector<std::string> lines;
        ctx_.recovery.run(Step::CallListViewRead,
                          [&] { lines = ctx_.files().readLines(callList_); });
        std::vector<HistoryEntry> calls;
        for (const std::string& line : lines) {
            if (!line.empty()) calls.push_back(parseHistoryLine(line));
        }
        int page = 1;
        int shown = 0;
        drawHeading();
        Screen& screen = ctx_.screen();
        for (;;) {
            screen.printLine();
            if (static_cast<std::size_t>(shown) == calls.size()) return endOfList(page);
            if (screen.row() > kLastEntryRow) {
                screen.print("                                  == MORE ==");
                drawKeyLine(screen, kMoreBar, kMoreKeys, Role::SummaryPage);
                if (!chosenAction(ctx_.keyboard(), kMoreKeys)) return false;
                ++page;
                drawHeading();
                continue;
            }
            showCall(shown + 1, calls[static_cast<std::size_t>(shown)]);
            ++shown;
        }
    }

    void drawHeading() {
        Screen& screen = ctx_.screen();
        paintPage(screen, Role::SummaryPage);
        screen.cls();
        // The blanks run past row 1, so row 2 stays empty.
        screen.printAt(1, 21, "      --- CALLS FOR INSPECTION ---" + repeat(' ', 27));
        screen.printLine();
    }

    void showCall(int number, const HistoryEntry& call) {
        Screen& screen = ctx_.screen();
        const std::string& key = call.key;
        screen.print(numberText(number) + ") #" + key.substr(0, 5) + "  " + keyDate(key) + "  ");
        const WrapRule& rule = call.isTextLine() ? kCallListText : kOddCallText;
        for (const std::string& line : wrapText(call.text, rule)) screen.printLine(line);
    }

    void drawBar(int column, std::string_view text) {
        Screen& screen = ctx_.screen();
        paint(screen, Role::KeyLine);
        screen.printAt(25, column, text);
        paint(screen, Role::SummaryPage);
    }

    bool endOfList(int page) {
        ctx_.screen().print(repeat(' ', 31) + "END OF RECORD");
        if (page == 1) {
            drawBar(28, " PRESS ANY KEY TO EXIT ");
            ctx_.keyboard().getKey();
            return false;
        }
        drawKeyLine(ctx_.screen(), kEndBar, kEndKeys, Role::SummaryPage);
        return chosenAction(ctx_.keyboard(), kEndKeys);
    }

    Context& ctx_;
    std::string callList_;
};

}  // namespace

void viewCallList(Context& ctx) {
    CallListView(ctx).run();
}

}  // namespace kv
