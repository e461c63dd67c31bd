/*
 * Checks how a journal is appended to and read back, on real files in a directory made for each
 * test. An append gives its callback the offset at which the new line will start, and the tests
 * store that offset in the record, so the file itself shows whether the two agree. Reading hands
 * over the sound lines in batches with their offsets and returns where it ended, which is the
 * place to go on from next time. The last test has several processes append to one file through a
 * common lock file.
 */
#include "journal/journal_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "journal/lock_map.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/data_dir.h"
#include "support/other_process.h"

namespace kv {
namespace {

using Kind = FileOperation::Kind;

struct JournalDir {
    test::DataDir dir;
    // Both paths are made from dir, and members are initialised in the order they are declared, so
    // dir must stay first.
    std::filesystem::path journal = dir.path() / kJournalFile;
    std::filesystem::path lockFile = dir.path() / kLockFileName;
};

TEST(JournalFile, ALineIsAppendedInOneWriteUnderTheLockAndFlushed) {
    JournalDir dir;
    PosixFileIo host;
    TestFileIo io(host);
    NamedLocks locks(io, dir.lockFile);
    JournalFile journal(io, locks, dir.journal);
    const std::uint64_t first = journal.append([](std::uint64_t at) {
        return JournalJson{{"done", at}};
    });
    // What is recorded up to here belongs to the first append; the loop below starts at this index
    // to leave it out.
    const std::size_t before = io.operations().size();
    const std::uint64_t second = journal.append([](std::uint64_t at) {
        return JournalJson{{"done", at}};
    });
    const std::string line1 = journalLine({{"done", 0}});
    EXPECT_EQ(first, 0u);
    // The first line has 21 bytes: 8 check digits, a blank, the 10 characters of {"done":0} and CR
    // LF. The second append is therefore given offset 21.
    EXPECT_EQ(second, line1.size());
    EXPECT_EQ(dir.dir.read(kJournalFile), line1 + journalLine({{"done", second}}));

    // The second append's operations, in order: the lock, the open, the write, the flush, the
    // close, the release.
    std::vector<Kind> kinds;
    std::size_t writes = 0;
    const std::vector<FileOperation> operations = io.operations();
    for (std::size_t i = before; i < operations.size(); ++i) {
        const FileOperation& op = operations[i];
        // WriteAt is counted here but not listed in kinds, so a line written in two pieces fails
        // the test whichever kind of write is used.
        if (op.kind == Kind::Append || op.kind == Kind::WriteAt) ++writes;
        if (op.kind == Kind::Lock || op.kind == Kind::Open || op.kind == Kind::Append ||
            op.kind == Kind::Flush || op.kind == Kind::Close || op.kind == Kind::Unlock) {
            kinds.push_back(op.kind);
        }
    }
    EXPECT_EQ(writes, 1u);
    const std::vector<Kind> expected = {Kind::Lock,  Kind::Open,  Kind::Append,
                                        Kind::Flush, Kind::Close, Kind::Unlock};
    EXPECT_EQ(kinds, expected);
}

TEST(JournalFile, ALineACrashCutShortIsEndedBeforeTheNextOne) {
    JournalDir dir;
    // Twelve characters are the 8 check digits, the blank and {"d, so the file stops inside the
    // JSON without a line end. The append writes CR LF first, and its own line starts at 12 + 2 =
    // 14.
    const std::string cut = journalLine({{"done", 1}}).substr(0, 12);
    dir.dir.write(kJournalFile, cut);
    PosixFileIo io;
    NamedLocks locks(io, dir.lockFile);
    JournalFile journal(io, locks, dir.journal);
    const std::uint64_t at = journal.append([](std::uint64_t offset) {
        return JournalJson{{"done", offset}};
    });
    EXPECT_EQ(at, cut.size() + 2);
    EXPECT_EQ(dir.dir.read(kJournalFile), cut + "\r\n" + journalLine({{"done", at}}));
    std::vector<JournalLines::Line> lines;
    std::size_t damaged = 0;
    journal.read(0, [&](JournalLines&& read) {
        damaged += read.damaged;
        for (auto& line : read.lines) lines.push_back(line);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].offset, at);
    EXPECT_EQ(damaged, 1u);
}

TEST(JournalFile, ReadingGoesFromAnOffsetToTheEndInBlocksAndTakesLongLinesWhole) {
    JournalDir dir;
    const std::string small = journalLine({{"done", 1}});
    // The padding alone is 3,145,728 characters, more than one block of reading holds, so this
    // line has to be joined from several.
    const std::string huge = journalLine({{"done", 2}, {"pad", std::string(3 << 20, 'x')}});
    const std::string last = journalLine({{"done", 3}});
    dir.dir.write(kJournalFile, small + huge + last);
    PosixFileIo io;
    NamedLocks locks(io, dir.lockFile);
    JournalFile journal(io, locks, dir.journal);

    std::vector<std::uint64_t> offsets;
    const JournalFile::Read all = journal.read(0, [&](JournalLines&& lines) {
        EXPECT_EQ(lines.damaged, 0u);
        for (const auto& line : lines.lines) offsets.push_back(line.offset);
    });
    const std::vector<std::uint64_t> expected = {0, small.size(), small.size() + huge.size()};
    EXPECT_EQ(offsets, expected);
    EXPECT_EQ(all.end, small.size() + huge.size() + last.size());
    EXPECT_FALSE(all.restarted);

    offsets.clear();
    // Offsets are counted from the start of the file, not from where this read began.
    const JournalFile::Read rest = journal.read(small.size() + huge.size(), [&](JournalLines&& l) {
        for (const auto& line : l.lines) offsets.push_back(line.offset);
    });
    EXPECT_EQ(offsets, std::vector<std::uint64_t>{small.size() + huge.size()});
    EXPECT_EQ(rest.end, all.end);

    // Put back from a backup, the journal is shorter than where this program stopped.
    dir.dir.write(kJournalFile, small);
    offsets.clear();
    // The old end now lies past the end of the file, so reading starts again at 0 and says so in
    // restarted.
    const JournalFile::Read restarted = journal.read(all.end, [&](JournalLines&& l) {
        for (const auto& line : l.lines) offsets.push_back(line.offset);
    });
    EXPECT_TRUE(restarted.restarted);
    EXPECT_EQ(offsets, std::vector<std::uint64_t>{0});

    dir.dir.remove(kJournalFile);
    // A journal that does not exist reads as an empty one: no callback, and an end of 0.
    EXPECT_EQ(journal.read(0, [](JournalLines&&) { ADD_FAILURE() << "no lines"; }).end, 0u);
}

TEST(JournalFile, TerminalsAppendingAtOnceLoseNothingAndNeverInterleave) {
    JournalDir dir;
    constexpr int kTerminals = 4;
    constexpr int kLines = 60;
    std::vector<std::unique_ptr<test::OtherProcess>> terminals;
    for (int t = 0; t < kTerminals; ++t) {
        terminals.push_back(std::make_unique<test::OtherProcess>([&, t](test::OtherProcess& self) {
            PosixFileIo io;
            NamedLocks locks(io, dir.lockFile);
            JournalFile journal(io, locks, dir.journal);
            self.listen();
            for (int i = 0; i < kLines; ++i) {
                journal.append([&](std::uint64_t at) {
                    return JournalJson{{"done", at}, {"terminal", t}, {"n", i}};
                });
            }
        }));
    }
    // Each process waits in listen() until all have been created, so that their appends overlap.
    for (auto& terminal : terminals) terminal->say('g');
    for (auto& terminal : terminals) EXPECT_EQ(terminal->wait(), 0);

    const JournalLines lines = parseJournalLines(dir.dir.read(kJournalFile), 0);
    EXPECT_EQ(lines.damaged, 0u);
    ASSERT_EQ(lines.lines.size(), static_cast<std::size_t>(kTerminals * kLines));
    std::set<std::pair<int, int>> seen;
    for (const auto& line : lines.lines) {
        // This holds only if no other terminal wrote between the choice of the offset and the
        // write.
        EXPECT_EQ(line.record["done"], line.offset);
        seen.emplace(line.record["terminal"].get<int>(), line.record["n"].get<int>());
    }
    // The set drops duplicates, so 240 pairs from 240 lines mean that each terminal's 60 lines are
    // there exactly once.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kTerminals * kLines));
}

}  // namespace
}  // namespace kv
