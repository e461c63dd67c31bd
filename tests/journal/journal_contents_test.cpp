/*
 * Feeds journal text through parseJournalLines into JournalContents and checks how entries, done
 * marks and unreadable lines are sorted. Blocks are added one after another to the same contents,
 * and a mark finds its entry by id even when that came in an earlier block.
 */
#include "journal/journal_contents.h"

#include <gtest/gtest.h>

#include <string>

namespace kv {
namespace {

std::string entryLine(std::uint64_t id, std::int32_t permit) {
    JournalEntry entry;
    entry.id = id;
    entry.time = "2026-12-22T00:00:00+00:00";
    entry.user = "clerk";
    entry.terminal = "pts/1";
    entry.action = "call";
    entry.permit = permit;
    entry.locks = {*fileLock("INSPCALL.FIL")};
    entry.steps = {AppendLines{"INSPCALL.FIL", 0, {"\"01234122226*\",\"Inspection call. \""}}};
    return journalLine(entryJson(entry));
}

std::string doneLine(std::uint64_t id) {
    return journalLine(doneJson({id, false}));
}

TEST(JournalContents, DoneMarksAreMatchedToTheirEntries) {
    // Entry 2 gets no mark and stays unfinished. The second mark for 3 is a repeat and changes
    // nothing; it does not count as a mark without an entry.
    const std::string text = entryLine(1, 1234) + entryLine(2, 1235) + doneLine(1) +
                             entryLine(3, 1236) + doneLine(3) + doneLine(3);
    JournalContents contents;
    contents.add(parseJournalLines(text, 0));
    ASSERT_EQ(contents.entries.size(), 3u);
    EXPECT_EQ(contents.entries[0].entry.permit, 1234);
    EXPECT_TRUE(contents.entries[0].done);
    EXPECT_FALSE(contents.entries[1].done);
    EXPECT_TRUE(contents.entries[2].done);
    EXPECT_TRUE(contents.otherDoneMarks.empty());
    EXPECT_EQ(contents.damaged, 0u);
}

TEST(JournalContents, ADoneMarkInALaterBlockFindsItsEntry) {
    JournalContents contents;
    contents.add(parseJournalLines(entryLine(10, 1234), 0));
    // No block holds an entry 99, so that mark is kept aside.
    contents.add(parseJournalLines(doneLine(10) + doneLine(99), 500));
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_TRUE(contents.entries[0].done);
    ASSERT_EQ(contents.otherDoneMarks.size(), 1u);
    EXPECT_EQ(contents.otherDoneMarks[0].id, 99u);
}

TEST(JournalContents, ADoneMarkWhoseEntryIsDamagedStandsAlone) {
    std::string damaged = entryLine(20, 1234);
    // Picks a letter that is sure to differ from the one there, so the line really is changed
    // whatever entryLine() writes at that place.
    damaged[30] = damaged[30] == 'x' ? 'y' : 'x';
    // Four lines: a changed entry, its intact done mark, a sound line that is neither entry nor
    // mark, and an entry cut after 40 characters. Only the mark can be used, and with its entry
    // unreadable it has nothing to match.
    const std::string text = damaged + doneLine(20) + journalLine({{"what", "else"}}) +
                             entryLine(21, 1235).substr(0, 40);
    JournalContents contents;
    contents.add(parseJournalLines(text, 0));
    EXPECT_TRUE(contents.entries.empty());
    ASSERT_EQ(contents.otherDoneMarks.size(), 1u);
    EXPECT_EQ(contents.otherDoneMarks[0].id, 20u);
    // The changed entry, the line of no known shape, the cut last line.
    EXPECT_EQ(contents.damaged, 3u);
}

}  // namespace
}  // namespace kv
