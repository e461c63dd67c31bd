/*
 * Runs the settings page: shows the twelve items, lets the clerk change them in memory, and writes
 * them out on request. A key picks an entry, whose action edits an item, saves or leaves, and
 * answers whether the loop goes on. The actions share one Session, where current holds the edits
 * and loaded what the start found; comparing the two tells whether leaving would lose changes. An
 * edit passes through checkItem before it is taken, and saving checks the items again.
 */
#include "app/config/settings_program.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/companion.h"
#include "app/config/setting_checks.h"
#include "app/config/setting_items.h"
#include "app/config/settings_file.h"
#include "common/menu.h"
#include "common/numeric.h"
#include "common/palette.h"
#include "common/text.h"
#include "common/title_box.h"
#include "entry/edit_field.h"
#include "platform/failure.h"
#include "platform/user_identity.h"

namespace kv {
namespace {

constexpr int kFirstItemRow = 6;
constexpr int kLabelColumn = 4;
constexpr int kValueColumn = 34;
constexpr std::size_t kValueWidth = 45;  // to column 78, inside the frame
constexpr int kExplanationRow = 21;
constexpr int kFieldRow = 22;
constexpr int kMessageRow = 24;
constexpr int kKeyRow = 25;
// Each choice says whether the program goes on.
using SettingsEntry = MenuEntry<std::function<bool()>>;

struct Session {
    Context& ctx;
    LoadedSettings loaded;
    Configuration current;
    std::string message;
    // The items of the list, then the save and leave keys of the key line.
    std::vector<SettingsEntry> entries;
};

// Relies on the items being added to entries before the save and leave keys.
std::span<const SettingsEntry> itemEntries(const Session& s) {
    return std::span(s.entries).first(kSettingCount);
}

std::span<const SettingsEntry> keyEntries(const Session& s) {
    return std::span(s.entries).subspan(kSettingCount);
}

void keyLine(Screen& screen, std::string_view text) {
    paint(screen, Role::KeyLine);
    screen.printAt(kKeyRow, 1, repeat(' ', 80));
    // Centres the text on 80 columns: 20 characters start at column 41 - 10 = 31 and end at 50,
    // with 30 blanks on each side.
    screen.printAt(
        kKeyRow, static_cast<int>(roundHalfEven(41 - static_cast<double>(text.size()) / 2)), text);
    paint(screen, Role::Menu);
}

void showMessage(Session& s) {
    Screen& screen = s.ctx.screen();
    paint(screen, Role::Prompt);
    screen.printAt(kMessageRow, 1, repeat(' ', 80));
    screen.printAt(kMessageRow, 2, s.message.substr(0, 78));
    paint(screen, Role::Menu);
}

void draw(Session& s) {
    Screen& screen = s.ctx.screen();
    paintPage(screen, Role::Menu);
    screen.cls();
    titleBox(screen, " SETTINGS OF KIVARO61", 14, 78);
    paint(screen, Role::Prompt);
    drawEntries(screen, itemEntries(s));
    paint(screen, Role::Menu);
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        std::string value = itemText(s.current, i);
        // A longer value shows its first 42 characters and three dots; the setting itself stays
        // whole.
        if (value.size() > kValueWidth) value = value.substr(0, kValueWidth - 3) + "...";
        screen.printAt(kFirstItemRow + static_cast<int>(i), kValueColumn, value);
    }
    showMessage(s);
    const std::string lead = std::string(" ") + settingItems().front().letter + "-" +
                             settingItems().back().letter + " = CHANGE AN ITEM";
    paint(screen, Role::KeyLine);
    screen.printAt(kKeyRow, 1, repeat(' ', 80));
    drawStrip(screen, {kKeyRow, 8, 65, lead}, keyEntries(s));
    paint(screen, Role::Menu);
}

// A question on the key line, below the message; true for Y.
bool ask(Session& s, std::string_view question) {
    Screen& screen = s.ctx.screen();
    showMessage(s);
    paint(screen, Role::Attention);
    screen.printAt(kKeyRow, 1, repeat(' ', 80));
    screen.printAt(kKeyRow,
                   static_cast<int>(roundHalfEven(41 - static_cast<double>(question.size()) / 2)),
                   question);
    paint(screen, Role::Menu);
    return answeredYes(s.ctx.keyboard());
}

void refuse(Session& s, std::string message) {
    s.message = std::move(message);
    s.ctx.speaker().beep();
}

// Creates the folder and each folder on the way to it that is missing.
void makeFolders(FileSystem& files, const std::string& dosName) {
    std::string prefix;
    for (std::size_t i = 0; i <= dosName.size(); ++i) {
        const bool end = i == dosName.size() || dosName[i] == '\\';
        const bool folder = !prefix.empty() && prefix.back() != '\\' && prefix.back() != ':';
        if (end && folder && !files.exists(prefix)) files.makeDirectory(prefix);
        if (i < dosName.size()) prefix.push_back(dosName[i]);
    }
}

// A folder that does not exist is created when the clerk says so; the verdict then stands.
void settleMissingFolder(Session& s, Verdict& verdict, const std::string& item) {
    if (verdict.kind != Verdict::Kind::MissingFolder) return;
    // Refused is set before the question, so that a No or a failed creation leaves a refusal with
    // its message; a completed creation turns it into Accepted.
    verdict.kind = Verdict::Kind::Refused;
    verdict.message = "THE FOLDER " + verdict.value + " DOES NOT EXIST.";
    s.message = item + verdict.message;
    if (!ask(s, "  CREATE THAT FOLDER?  (Y/N)  ")) return;
    try {
        makeFolders(s.ctx.files(), verdict.folder);
        verdict.kind = Verdict::Kind::Accepted;
    } catch (const Failure& failure) {
        verdict.message =
            "THE FOLDER COULD NOT BE CREATED: ERROR" + numberText(failure.code) + "OCCURRED.";
    }
}

// The first number comes from what was loaded and not from current, so that edits cannot move the
// value they are checked against. With no file read there is none to hold to.
CheckContext checksOf(const Session& s) {
    return CheckContext{
        s.ctx.files(), s.current,
        s.loaded.read ? std::optional(s.loaded.settings.firstPermitNumber) : std::nullopt};
}

void editItem(Session& s, std::size_t i) {
    Screen& screen = s.ctx.screen();
    const SettingItem& item = settingItems()[i];
    draw(s);
    paint(screen, Role::Menu);
    screen.printAt(kExplanationRow, 2, item.explanation);
    paint(screen, Role::Prompt);
    screen.printAt(kFieldRow + 1, 2, repeat('*', static_cast<std::size_t>(item.width)));
    keyLine(screen, " TYPE THE NEW VALUE, OR PRESS ENTER TO KEEP IT ");
    const std::string answer = editField(s.ctx, itemText(s.current, i), item.width, kFieldRow, 2);

    Verdict verdict = checkItem(checksOf(s), i, answer);
    settleMissingFolder(s, verdict, "");
    // Returning here leaves the item at its old value; the message shows at the next draw.
    if (verdict.kind == Verdict::Kind::Refused) return refuse(s, verdict.message);
    setItem(s.current, i, verdict.value);
    // Applied after each accepted edit so that a new colour choice shows at once.
    s.ctx.screen().useScheme(s.current.scheme());
}

// Every item checked again as it stands (another item may have changed under it); the first
// that the system could not run on is named.
bool allItemsHold(Session& s) {
    // A printer file, for example, was checked in the data directory of that moment and may be
    // absent from the one chosen since.
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const std::string item = std::string(1, settingItems()[i].letter) + ": ";
        Verdict verdict = checkItem(checksOf(s), i, itemText(s.current, i));
        settleMissingFolder(s, verdict, item);
        if (verdict.kind == Verdict::Kind::Refused) {
            refuse(s, item + verdict.message);
            return false;
        }
        // The check may change the spelling, as "c:" to "C:", so its form is the one kept.
        setItem(s.current, i, verdict.value);
    }
    return true;
}

// The checks come before the question and the writing, since saveSettings counts on checked items.
// A stop on the way returns false and keeps the program open.
bool save(Session& s) {
    if (!allItemsHold(s)) return false;
    if (!ask(s, "  SAVE THESE SETTINGS?  (Y/N)  ")) return false;
    if (const auto problem = saveSettings(s.ctx, s.current)) {
        refuse(s, *problem);
        return false;
    }
    return true;
}

}  // namespace

ProgramEnd settingsProgram(Machine& machine) {
    RunState state;
    Recovery recovery([] {});
    // Not a terminal of the data directory: it never joins one.
    TerminalSession terminal(machine);
    Context ctx{machine, state, recovery, terminal};
    Session s{ctx, loadSettings(machine.files), {}, {}, {}};
    s.current = s.loaded.settings;
    s.message = s.loaded.notice;
    machine.screen.useScheme(s.current.scheme());
    // The actions hold a reference to s, so it must stay in place until the loop ends.
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        const SettingItem& item = settingItems()[i];
        s.entries.push_back(
            {kFirstItemRow + static_cast<int>(i), kLabelColumn, item.letter, item.label, [&s, i] {
                 editItem(s, i);
                 return true;
             }});
    }
    // The action returns whether to go on, so a successful save ends the program.
    s.entries.push_back({kKeyRow, 34, 'S', "SAVE", [&s] { return !save(s); }, " = "});
    s.entries.push_back({kKeyRow, 47, 'Q', "BACK TO THE MAIN MENU",
                         [&s] {
                             // The question is asked only when something differs from what was
                             // loaded; Y makes the result false and ends the loop.
                             return s.current != s.loaded.settings &&
                                    !ask(s, "  LEAVE WITHOUT SAVING THE CHANGES?  (Y/N)  ");
                         },
                         " = "});
    for (;;) {
        draw(s);
        const auto& chosen = chosenAction(ctx.keyboard(), s.entries);
        // Cleared before the action runs, so that what the action reports is what the next draw
        // shows.
        s.message.clear();
        if (!chosen()) return backToMainProgram();
    }
}

}  // namespace kv
