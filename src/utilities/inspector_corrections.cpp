/*
 * Changes one inspector's name inside the list file, found by its position and not by the number
 * written on the line. Both dialogs run the same way: chooseInspector yields a number and the name
 * shown, a question confirms, and changeName reads the list again under its lock and writes it.
 * The new name is computed from that second reading, because another terminal may have changed the
 * list while the user was answering. listWithName does the text work without touching files.
 */
#include "utilities/inspector_corrections.h"

#include <functional>
#include <vector>

#include "common/bottom_question.h"
#include "common/items.h"
#include "common/palette.h"
#include "common/press_any_key.h"
#include "common/text.h"
#include "journal/data_files.h"
#include "records/retired_inspectors.h"
#include "runtime/flow_change.h"
#include "runtime/shared_values.h"
#include "runtime/start_up.h"
#include "utilities/inspector_list.h"

namespace kv {
namespace {

constexpr char kEndOfText = '\x1a';  // the list is read no further

// The screen of both changes: the banner, the numbers in use, the number asked for; then the
// inspector's name. Empty for Q (or Enter) and when the list has no inspectors.
struct ChosenInspector {
    std::size_t number = 0;
    std::string name;
};

// Asks until a listed number is typed or the user quits. Each round reads the list again, so the
// range shown and the check below use the same fresh names.
std::optional<ChosenInspector> chooseInspector(Context& ctx, std::string_view banner) {
    Screen& screen = ctx.screen();
    std::string refusal;
    for (;;) {
        std::vector<std::string> names;
        ctx.recovery.run(Step::CountInspectors, [&] {
            names = inspectorNames(ctx.files().readAll(ctx.state.dataFile(kInspectorList)));
        });
        paint(screen, Role::Menu);
        screen.cls();
        paint(screen, Role::Banner);
        screen.printAt(5, 28, banner);
        paint(screen, Role::Menu);
        if (names.empty()) {
            screen.printAt(8, 28, "The list holds no inspectors.");
            pressAnyKey(screen, ctx.keyboard());
            return std::nullopt;
        }
        screen.printAt(8, 28,
                       "Inspectors are numbered 01 to " + inspectorNumber(names.size()) + ".");
        paint(screen, Role::Prompt);
        screen.printAt(12, 20, refusal);
        // The prompt starts at column 8 and is 39 characters long; with its "? " the answer begins
        // at column 49, right above these asterisks.
        screen.printAt(11, 49, "**");
        screen.locate(10, 8);
        const std::string typed =
            upper(ctx.keyboard().itemAnswer(" Enter number of inspector (Q to quit) ", true));
        if (typed.empty() || typed == "Q") return std::nullopt;
        // Only one or two digits reach stoul, so it can neither throw nor overflow. Anything else
        // becomes 0, which the range check refuses just as it does a typed "00"; "7" and "07" both
        // give 7.
        const std::size_t number =
            typed.size() <= 2 && allDigits(typed) ? std::stoul(typed) : std::size_t{0};
        if (number >= 1 && number <= names.size()) {
            // These colours stay set on return, and retireInspector prints its next lines in them.
            paint(screen, Role::Menu);
            screen.printAt(
                13, 28, "Inspector " + inspectorNumber(number) + " is " + names[number - 1] + ".");
            return ChosenInspector{number, names[number - 1]};
        }
        ctx.speaker().beep();
        // Kept for the next round, since the screen is cleared before the message could be read.
        refusal = "NO INSPECTOR OF THAT NUMBER - TRY AGAIN";
    }
}

bool yesToChange(Context& ctx, std::string_view question) {
    return yesAtBottom(ctx.screen(), ctx.keyboard(), {29, question, Role::Attention, Role::Menu});
}

// Inspector number's name made what newName makes of the name the list holds now, read again
// under the list's lock; nothing is written when the list no longer has the inspector or the
// name stays as it is.
void changeName(Context& ctx, std::string action, Step step, std::size_t number,
                const std::function<std::string(const std::string& current)>& newName) {
    const std::string list = ctx.state.dataFile(kInspectorList);
    makeChange(ctx, step, {std::move(action), std::nullopt, {*fileLock(kInspectorList)}},
               [&](Change& change) {
                   // A missing file counts as an empty list: it has no names, so the number is too
                   // high and nothing is written.
                   const std::string text = dataFileContents(ctx.files(), list).value_or("");
                   const std::vector<std::string> names = inspectorNames(text);
                   if (number > names.size()) return false;
                   const std::string name = newName(names[number - 1]);
                   if (name == names[number - 1]) return false;
                   const std::optional<std::string> replaced = listWithName(text, number, name);
                   if (!replaced) return false;
                   change.replaceFile(std::string(kInspectorList), *replaced);
                   return true;
               });
    // The names on this terminal's screens follow at once.
    readInspectorNamesAgain(ctx);
}

}  // namespace

std::optional<std::string> listWithName(std::string_view listText, std::size_t number,
                                        std::string_view name) {
    // The end mark only limits the search. Being a prefix, this view shares its positions with
    // listText, so start and end can cut the full text, and the mark and whatever follows it are
    // kept.
    const std::string_view read = listText.substr(0, listText.find(kEndOfText));
    // Items on the lines before start. Inspectors are counted by items, not lines: if three lines
    // hold 1, 2 and 1 items, inspector 4 is on the third line, while 2 and 3 share the second and
    // are refused.
    std::size_t items = 0;
    std::size_t start = 0;
    while (start < read.size()) {
        std::size_t end = read.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = read.size();
        const std::size_t held = readItems(read.substr(start, end - start)).size();
        // True for the one line whose items include the number; for number 0 it is never true, so
        // the result is none.
        if (items < number && items + held >= number) {
            if (held != 1) return std::nullopt;
            std::string line = inspectorListLine(number, name);
            line.resize(line.size() - 2);  // its CR LF: the line keeps its own end
            return std::string(listText.substr(0, start)) + line +
                   std::string(listText.substr(end));
        }
        items += held;
        // Skips the whole run of line-end characters, so CR LF counts as one end and blank lines
        // between inspectors are passed over.
        start = end;
        while (start < read.size() && (read[start] == '\r' || read[start] == '\n')) ++start;
    }
    return std::nullopt;
}

void correctInspectorName(Context& ctx) {
    const auto chosen = chooseInspector(ctx, "CORRECT NAME OF AN INSPECTOR");
    if (!chosen) return;
    Screen& screen = ctx.screen();
    constexpr std::string_view kPrompt = " Enter corrected name (max. 20 characters) ";
    paint(screen, Role::Prompt);
    // Under the answer, which follows the prompt and its "? ".
    screen.printAt(16, static_cast<int>(8 + kPrompt.size() + 2), repeat('*', 20));
    screen.locate(15, 8);
    const std::string typed = askInspectorName(ctx, kPrompt);
    // An empty name leaves before the question is asked, with the list untouched.
    if (typed.empty() || !yesToChange(ctx, "  OK TO CORRECT? (Y/N)  ")) return;
    // The mark is decided from the name under the lock, not from chosen->name, so a retirement
    // made meanwhile on another terminal is kept.
    changeName(ctx, "inspector corrected", Step::CorrectInspector, chosen->number,
               [&](const std::string& current) {
                   // A retired inspector stays retired under the corrected name.
                   return isRetiredName(current) ? retiredName(typed) : typed;
               });
}

void retireInspector(Context& ctx) {
    const auto chosen = chooseInspector(ctx, "RETIRE AN INSPECTOR");
    if (!chosen) return;
    Screen& screen = ctx.screen();
    // This tests the name as it was shown; changeName works on the name it reads later.
    if (isRetiredName(chosen->name)) {
        screen.printAt(15, 28, "This inspector is retired already.");
        pressAnyKey(screen, ctx.keyboard());
        return;
    }
    screen.printAt(15, 28, "The number stays taken: the history keeps the name.");
    screen.printAt(16, 28, "No new inspection result can name it.");
    if (!yesToChange(ctx, "  OK TO RETIRE?  (Y/N)  ")) return;
    changeName(ctx, "inspector retired", Step::RetireInspector, chosen->number,
               [](const std::string& current) { return retiredName(current); });
}

}  // namespace kv
