#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "journal/journal_entry.h"
#include "journal/journal_line.h"

namespace kv {

// What lines of the journal hold: the entries in order, each with its done mark when the lines
// have it.
struct JournalContents {
    struct Item {
        JournalEntry entry;
        std::optional<DoneMark> done;
    };
    std::vector<Item> entries;
    // Done marks whose entry is not among the lines: one read before them, or a damaged one.
    std::vector<DoneMark> otherDoneMarks;
    // Lines skipped: damaged, or sound but of a shape that is neither an entry nor a done mark.
    std::size_t damaged = 0;

    // Adds the lines read next (an entry's done mark may come in a later block).
    void add(JournalLines&& lines);

  private:
    std::unordered_map<std::uint64_t, std::size_t> index_;  // entry id -> place in entries
};

}  // namespace kv
