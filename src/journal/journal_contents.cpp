/*
 * Pairs journal entries with their done marks: index_ lasts from one add to the next, so a mark
 * finds an entry read in an earlier block.
 */
#include "journal/journal_contents.h"

namespace kv {

void JournalContents::add(JournalLines&& lines) {
    damaged += lines.damaged;
    for (JournalLines::Line& line : lines.lines) {
        if (std::optional<JournalEntry> entry = entryFromJson(line.record)) {
            // Taken before the push, the size is the new entry's place: with two held, the third
            // gets 2.
            index_[entry->id] = entries.size();
            entries.push_back({std::move(*entry), std::nullopt});
        } else if (const std::optional<DoneMark> done = doneFromJson(line.record)) {
            const auto found = index_.find(done->id);
            if (found == index_.end()) {
                otherDoneMarks.push_back(*done);
            } else if (!entries[found->second].done) {
                // The first mark stands; a repeated one is dropped without counting as damaged.
                entries[found->second].done = done;
            }
        } else {
            ++damaged;
        }
    }
}

}  // namespace kv
