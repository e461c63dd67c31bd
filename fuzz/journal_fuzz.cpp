// The journal's reader, of lines another program (or a crash, or a hand) may have left: never a
// crash, every line counted as sound or damaged, and an entry that reads back is written again as
// the same line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "journal/journal_contents.h"
#include "journal/journal_entry.h"
#include "journal/journal_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    kv::JournalLines lines = kv::parseJournalLines(text, 0);
    for (const kv::JournalLines::Line& line : lines.lines) {
        if (line.offset >= size) std::abort();
        const std::optional<kv::JournalEntry> entry = kv::entryFromJson(line.record);
        if (!entry) continue;
        const std::optional<kv::JournalEntry> again = kv::entryFromJson(kv::entryJson(*entry));
        if (!again || kv::entryJson(*again) != kv::entryJson(*entry)) std::abort();
    }
    kv::JournalContents contents;
    contents.add(std::move(lines));
    return 0;
}
