/*
 * Pins down the format of a history file from both sides: how a key is built, how a line is
 * appended, and how much the reader recovers from damaged lines.
 */
#include "history/history_file.h"

#include <gtest/gtest.h>

#include "platform/posix_file_io.h"
#include "support/data_dir.h"

namespace kv::test {
namespace {

// The permit number is padded to five digits and the year cut to two, so the star is the twelfth
// character in both examples.
TEST(HistoryFile, EntryKeyIsFiveDigitsThenMmDdYyAndAStar) {
    EXPECT_EQ(entryKey(123, Date{5, 9, 2027}), "00123050927*");
    EXPECT_EQ(entryKey(12345, Date{12, 31, 1999}), "12345123199*");
}

TEST(HistoryFile, AppendedLinesAreQuotedWithTypedQuotesAsTilde) {
    DataDir dir;
    PosixFileIo io;
    FileSystem files(io, dir.path(), DriveMap{});
    appendHistoryLine(files, "00123", "00123050927*", "He said \"OK\", then left");
    appendHistoryLine(files, "00123", "0012305092710200000", "No comment.");
    // Quotes mark the ends of the fields, so a typed one is stored as a tilde. The comma inside
    // the text can stay, and each line ends in CR LF.
    EXPECT_EQ(dir.read("00123"),
              "\"00123050927*\",\"He said ~OK~, then left\"\r\n"
              "\"0012305092710200000\",\"No comment.\"\r\n");
}

TEST(HistoryFile, DamagedLinesAreReadAsFarAsTheyGo) {
    const auto entries = parseHistory(
        "\"00123050927*\",\"Inspection call. \"\r\n"
        "\"0012305092710200000\"\r\n"          // no second field
        "\"00123050927*\",\"cut in the mid\n"  // no closing quote, LF alone
        "\r\n"
        "\"0012305092710200000\",\"No comment.\"");  // no line end
    // Five lines give four entries, because the blank one is skipped. A bare LF ends a line just
    // as CR LF does.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].text, "Inspection call. ");
    EXPECT_TRUE(entries[0].isTextLine());
    EXPECT_EQ(entries[1].key, "0012305092710200000");
    EXPECT_EQ(entries[1].text, "");
    EXPECT_FALSE(entries[1].isTextLine());
    EXPECT_EQ(entries[2].text, "cut in the mid");
    EXPECT_EQ(entries[3].text, "No comment.");
}

}  // namespace
}  // namespace kv::test
