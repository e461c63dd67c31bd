/*
 * Shows the finished list of lapsing permits one page at a time and lets the clerk move on, print
 * or leave. run() loops: shownPage() redraws a page in full and returns the key chosen from the
 * strip under it, and that key decides which page comes next. The page index lives in run() while
 * the list is only borrowed, so a printout started from a later page still holds every permit.
 */
#include "reports/lapsing_pages.h"

#include "common/menu_screen.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "reports/lapsing_printout.h"
#include "reports/lapsing_report.h"
#include "reports/report_printing.h"

namespace kv {
namespace {

// Nine permits of two lines each, starting at row 6, fill rows 6 to 23. Row 24 holds the MORE or
// count line and row 25 the keys, so a tenth permit would run into them.
constexpr std::size_t kPermitsPerPage = 9;
constexpr int kFirstPermitRow = 6;

enum class PageKey { Print, More, Top, Exit };

constexpr EntryStrip kKeyBar{25, 20, 40};
// A page with more after it.
constexpr MenuEntry<PageKey> kMoreKeys[] = {
    {25, 23, 'P', "PRINT", PageKey::Print},
    {25, 36, 'M', "MORE", PageKey::More},
    {25, 48, 'E', "EXIT", PageKey::Exit},
};
// The last of several pages.
constexpr MenuEntry<PageKey> kLastKeys[] = {
    {25, 23, 'P', "PRINT", PageKey::Print},
    {25, 36, 'T', "TOP", PageKey::Top},
    {25, 48, 'E', "EXIT", PageKey::Exit},
};
// The only page.
constexpr MenuEntry<PageKey> kOnlyKeys[] = {
    {25, 23, 'P', "PRINT", PageKey::Print},
    {25, 48, 'E', "EXIT", PageKey::Exit},
};

class LapsingPages {
  public:
    // The division rounds up: 9 permits make one page, 10 make two, as (10 + 8) / 9 is 2. An empty
    // list still gets one page, with the headings and a count of none.
    LapsingPages(Context& ctx, const LapsingList& list)
        : ctx_(ctx),
          list_(list),
          pages_(list.permits.empty()
                     ? 1
                     : (list.permits.size() + kPermitsPerPage - 1) / kPermitsPerPage) {}

    void run() {
        std::size_t page = 0;
        for (;;) {
            switch (shownPage(page)) {
                case PageKey::Print:
                    print();
                    break;
                case PageKey::More:
                    ++page;
                    break;
                case PageKey::Top:
                    page = 0;
                    break;
                case PageKey::Exit:
                    return;
            }
        }
    }

  private:
    // The page drawn; the key pressed under it.
    PageKey shownPage(std::size_t page) {
        Screen& screen = ctx_.screen();
        paintPage(screen, Role::Menu);
        screen.cls();
        screen.printAt(1, 1, lapsingTitle(list_.days));
        screen.printAt(2, 1, "AS OF " + list_.today);
        screen.printAt(2, 73, "PAGE" + numberText(static_cast<std::int64_t>(page + 1)));
        const auto headings = lapsingHeadings();
        screen.printAt(3, 1, headings[0]);
        screen.printAt(4, 1, headings[1]);
        int row = kFirstPermitRow;
        const std::size_t end = std::min(list_.permits.size(), (page + 1) * kPermitsPerPage);
        for (std::size_t i = page * kPermitsPerPage; i < end; ++i) {
            for (const std::string& line : lapsingLines(list_.permits[i])) {
                screen.printAt(row++, 1, line);
            }
        }
        Keyboard& keyboard = ctx_.keyboard();
        // MORE is offered only while another page follows, which keeps the index that run() raises
        // below pages_.
        if (page + 1 < pages_) {
            screen.printAt(24, 35, "== MORE ==");
            drawKeyLine(screen, kKeyBar, kMoreKeys, Role::Menu);
            return chosenAction(keyboard, kMoreKeys);
        }
        screen.printAt(
            24, 1,
            lapsingCountLine(list_.permits.size()) + ", WRITTEN TO " + std::string(kLapsingFile));
        if (pages_ == 1) {
            drawKeyLine(screen, kKeyBar, kOnlyKeys, Role::Menu);
            return chosenAction(keyboard, kOnlyKeys);
        }
        drawKeyLine(screen, kKeyBar, kLastKeys, Role::Menu);
        return chosenAction(keyboard, kLastKeys);
    }

    void print() {
        Printout printout(ctx_, PrintKind::Lapsing);
        printout.text().raw(lapsingPrintout(ctx_.state, list_.permits, list_.days, list_.today));
        printout.deliver(Step::LapsingDeliver);
    }

    Context& ctx_;
    // Held by reference, so the caller's list must outlive run().
    const LapsingList& list_;
    const std::size_t pages_;
};

}  // namespace

void showLapsingPages(Context& ctx, const LapsingList& list) {
    LapsingPages(ctx, list).run();
}

}  // namespace kv
