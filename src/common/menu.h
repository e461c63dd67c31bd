#pragma once

#include <string>
#include <string_view>

#include "platform/keyboard.h"
#include "platform/screen.h"

// Letter choices declared once: each entry's place, letter, label and action. The entries are
// drawn from the declaration, the keys accepted are its letters and the key pressed gives the
// entry's action, so a letter is never written twice.
namespace kv {

template <class Action>
struct MenuEntry {
    int row;
    int column;
    char letter;
    std::string_view label;
    Action action;
    std::string_view joint = " - ";  // between the letter and the label

    std::string text() const { return letter + std::string(joint) + std::string(label); }
};

// Each entry at its place, in the colours in effect.
template <class Entries>
void drawEntries(Screen& screen, const Entries& entries) {
    for (const auto& entry : entries) screen.printAt(entry.row, entry.column, entry.text());
}

// A stretch of one row that entries stand on, drawn as one text in the colours in effect: the
// lead at its start, the entries at their columns and blanks around them, as a key line is.
struct EntryStrip {
    int row;
    int column;
    int width;
    std::string_view lead = {};
};

// Pre: the lead and every entry stand within the strip.
template <class Entries>
void drawStrip(Screen& screen, const EntryStrip& strip, const Entries& entries) {
    std::string line(strip.lead);
    line.resize(static_cast<std::size_t>(strip.width), ' ');
    for (const auto& entry : entries) {
        const std::string text = entry.text();
        line.replace(static_cast<std::size_t>(entry.column - strip.column), text.size(), text);
    }
    screen.printAt(strip.row, strip.column, line);
}

// The letters the entries offer, in their order.
template <class Entries>
std::string entryLetters(const Entries& entries) {
    std::string letters;
    for (const auto& entry : entries) letters.push_back(entry.letter);
    return letters;
}

template <class Entries>
const auto& entryOf(const Entries& entries, char letter) {
    for (const auto& entry : entries) {
        if (entry.letter == letter) return entry;
    }
    return *std::begin(entries);  // never reached: the letter is one of the entries'
}

// Waits for one of the entries' letters (small letters count as capitals; other keys are
// ignored) and gives that entry's action.
template <class Entries>
const auto& chosenAction(Keyboard& keyboard, const Entries& entries) {
    return entryOf(entries, keyboard.choice(entryLetters(entries))).action;
}

// The same among the entries that offered() accepts: the others are drawn, but their letters
// wait like keys not offered.
template <class Entries, class Offered>
const auto& chosenAction(Keyboard& keyboard, const Entries& entries, Offered offered) {
    std::string letters;
    for (const auto& entry : entries) {
        if (offered(entry)) letters.push_back(entry.letter);
    }
    return entryOf(entries, keyboard.choice(letters)).action;
}

// Takes one key, whatever it is: the action of the entry of its letter, or none for a key that
// no entry offers.
template <class Entries>
auto pressedAction(Keyboard& keyboard, const Entries& entries) -> const
    decltype(std::begin(entries)->action)* {
    const char key = keyboard.getKey().upper();
    for (const auto& entry : entries) {
        if (key != 0 && entry.letter == key) return &entry.action;
    }
    return nullptr;
}

// The answers of a yes/no question, Y and N in either case. They have no label: the question's
// own text names them.
inline constexpr MenuEntry<bool> kYesNo[] = {{0, 0, 'Y', {}, true}, {0, 0, 'N', {}, false}};

// The answer to a yes/no question: true for Y, false for N, other keys ignored.
inline bool answeredYes(Keyboard& keyboard) {
    return chosenAction(keyboard, kYesNo);
}

}  // namespace kv
