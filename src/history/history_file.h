#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/data_string.h"
#include "platform/clock.h"
#include "platform/files.h"

// A permit's inspection history file: one quoted-comma line per event, two fields each, in
// the order the events happened. Text lines (calls, scheduled calls, notes) carry an entryKey;
// inspection lines carry the 19-character data string, whose twelfth character is the purpose
// code instead of "*". The file is named from the permit number's value (RunState::historyFile),
// never from typed text, so that no name can leave the history folder.
namespace kv {

// The key of a text line written on day: the permit number as five digits, mmddyy and "*".
std::string entryKey(std::int32_t permitNumber, const Date& day);

struct HistoryEntry {
    std::string key;   // entryKey or data string
    std::string text;  // the call text, the note, or the inspector's notes

    // A text line has "*" as the twelfth character of its key.
    bool isTextLine() const { return key.size() >= 12 && key[11] == '*'; }
    // An inspection line: a whole data string of 19 characters. Calls, scheduled calls and
    // notes are not inspections.
    bool isInspectionLine() const { return key.size() == kDataStringLength && !isTextLine(); }
};

// Appends one line to the history file (created when missing).
void appendHistoryLine(FileSystem& files, std::string_view historyFile, std::string_view key,
                       std::string_view text);

// One line of key and text, as the history files and the call list hold them, read as far as
// it goes: a missing field is empty.
HistoryEntry parseHistoryLine(std::string_view line);

// The entries of the history file's text, in order. A damaged line (a missing field or
// closing quote, a line cut short) is kept as far as it can be read.
std::vector<HistoryEntry> parseHistory(std::string_view contents);

// The entries of a permit's history file, for the programs that read the files without a
// screen; none when the permit has no history file, or the folder of the history files is not
// there yet. Any other failure to read it is thrown.
std::optional<std::vector<HistoryEntry>> readHistory(const FileSystem& files,
                                                     std::string_view historyFile);

}  // namespace kv
