#include "utilities/inspector_list.h"

#include <string>

#include "common/items.h"
#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/text.h"
#include "runtime/flow_change.h"
#include "runtime/start_up.h"
#include "runtime/text_viewer.h"

namespace kv {
namespace {

// Two digits number the inspectors, and the inspector table of the run state holds as many.
constexpr std::size_t kMostInspectors = 99;

// "0" in front of the number, the last two characters kept: 1 gives 01.
std::string twoDigitNumber(std::size_t number) {
    const std::string text = "0" + std::to_string(number);
    return text.substr(text.size() - 2);
}

std::string askName(Context& ctx) {
    for (;;) {
        std::string name =
            ctx.keyboard().itemAnswer(" Enter name for inspector (max. 20 characters) ", true);
        // Even inside quotes a comma would end the name when the list is read, and the rest
        // would count as an inspector of its own and renumber every one after it.
        if (name.find(',') == std::string::npos) return name;
        ctx.screen().printLine("Redo from start");
    }
}

}  // namespace

std::string inspectorListLine(std::size_t number, std::string_view name) {
    return repeat(' ', 30) + twoDigitNumber(number) + "-----" + std::string(name) + "\r\n";
}

void viewInspectorList(Context& ctx) {
    showTextFile(ctx, ctx.state.dataFile(kInspectorList), Step::ViewInspectorList);
}

void addInspector(Context& ctx) {
    Screen& screen = ctx.screen();
    const std::string list = ctx.state.dataFile(kInspectorList);
    std::size_t count = 0;
    ctx.recovery.run(Step::CountInspectors,
                     [&] { count = readItems(ctx.files().readAll(list)).size(); });

    screen.cls();
    paint(screen, Role::Banner);
    screen.printAt(5, 28, "ENTER NAME OF NEW INSPECTOR");
    paint(screen, Role::Menu);
    if (count >= kMostInspectors) {
        screen.printAt(8, 28, "The list is full: it numbers 99 inspectors.");
        screen.printAt(10, 28, "No inspector can be added.");
        pressAnyKey(screen, ctx.keyboard());
        return;
    }
    const std::string number = twoDigitNumber(count + 1);
    screen.printAt(8, 28, "Next available number is " + number + ".");
    paint(screen, Role::Prompt);
    screen.printAt(15, 57, repeat('*', 20));
    screen.locate(14, 8);
    const std::string name = askName(ctx);

    paint(screen, Role::Attention);
    screen.printAt(25, 29, "  OK TO ADD?   (Y/N)  ");
    paint(screen, Role::Menu);
    if (ctx.keyboard().getKey().upper() == 'N') return;
    makeChange(ctx, Step::AddInspector,
               {"inspector added", std::nullopt, {*fileLock(kInspectorList)}}, [&](Change& change) {
                   // Another terminal may have added one since: the line takes the number that
                   // follows the list as it stands.
                   const std::size_t now = readItems(ctx.files().readAll(list)).size();
                   if (now >= kMostInspectors) return false;
                   change.appendLines(std::string(kInspectorList),
                                      {inspectorListLine(now + 1, name)});
                   return true;
               });
}

}  // namespace kv
