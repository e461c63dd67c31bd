#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "journal/journal_line.h"

// The steps of a journal entry: everything it takes to finish a change. Each is written so that
// doing it twice gives the same files, and so that a terminal finishing it late (after a crash,
// when others have gone on) does the right thing. Files are named as the data directory's files
// are, relative to it ("BUILDING.DBF", "inspect.fil\01234"), so that any terminal, on any host,
// finds them.
namespace kv {

// Writes after into the slot when the slot still holds before; done when it holds after; a slot
// that holds a third record was changed since by a later change and is left alone.
struct PutSlot {
    std::string file;
    std::int32_t slot = 0;
    std::string before;  // 512 bytes each
    std::string after;
};

// HINUM.SAV holds at least number afterwards; it is never lowered.
struct RaiseHighestNumber {
    std::string file;
    std::int32_t number = 0;
};

// Appends the lines (each with CR LF, in one write) unless the file holds them, whole, at or
// after offset: the file's size when the entry was written.
struct AppendLines {
    std::string file;
    std::uint64_t offset = 0;
    std::vector<std::string> lines;  // without their line ends
};

// Takes each named line once out of a file that is replaced whole, keeping whatever was appended
// to it since: the entry noted the size the file had and the check value of those bytes, and the
// lines come out of those bytes only, while they are still there.
struct RemoveLines {
    std::string file;
    std::uint64_t size = 0;
    std::uint32_t check = 0;
    std::vector<std::string> lines;  // without their line ends
};

// Removes a file; the entry keeps its whole text, so that a restore can bring it back. A file
// that no longer begins with that text is another one (made since) and stays.
struct RemoveFile {
    std::string file;
    std::string text;
};

// Replaces a file whole with text (written aside, flushed, renamed over it) when the file still
// holds what it held when the entry was written: bytes of that check value, or no file at all.
// Done when it holds text; a file that holds anything else was replaced since by a later change,
// and stays as that change left it.
struct ReplaceFile {
    std::string file;
    std::optional<std::uint32_t> before;  // the check value of its bytes; none: there was no file
    std::string text;
};

// Appends bytes that are no text lines (a record of fixed size) in one write, unless the file
// holds them at or after offset: the file's size when the entry was written.
struct AppendBytes {
    std::string file;
    std::uint64_t offset = 0;
    std::string bytes;
};

using RedoStep = std::variant<PutSlot, RaiseHighestNumber, AppendLines, RemoveLines, RemoveFile,
                              ReplaceFile, AppendBytes>;

JournalJson stepJson(const RedoStep& step);
// Empty for a record that is no step this program knows.
std::optional<RedoStep> stepFromJson(const JournalJson& record);

// The name of the file a step changes.
const std::string& stepFile(const RedoStep& step);

}  // namespace kv
