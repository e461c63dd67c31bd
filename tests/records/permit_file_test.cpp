/*
 * Tests the permit file, in which 512-byte records lie in slots counted from 1 and a permit's slot
 * follows from its number. The tests go from record layout and slot arithmetic through single
 * reads and writes to the downward scan, whose visitor may write to the file it is scanning. They
 * close with blanking a permit and with parsing the highest permit number. Results are checked
 * both through PermitFile and as raw bytes on disk. Zero bytes and blanks must be kept apart
 * throughout: a slot that was never written reads as zeros, a blanked permit as blanks.
 */
#include "records/permit_file.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/permit_numbers.h"
#include "common/recovery.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "runtime/blank_permit.h"
#include "runtime/highest_number.h"
#include "support/data_dir.h"
#include "support/flow_run.h"
#include "support/open_descriptors.h"

namespace kv {
namespace {

using test::DataDir;

TEST(PermitRecord, FieldsLieAtTheirOffsets) {
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set("01234");
    record.streetName.set("MAIN STREET");
    record.buildingArea.setRight("1500");
    // Longer than its field on purpose: the two-byte state keeps "IL", and the bytes after it must
    // not be touched.
    record.owner.state.set("ILLINOIS");
    record.remark2.set("LAST REMARK");
    record.reservedTail.set("EMPTY-----EMPTY");
    const std::string bytes = record.bytes();
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes.substr(0, 6), "~01234");
    EXPECT_EQ(bytes.substr(56, 25), "MAIN STREET              ");
    EXPECT_EQ(bytes.substr(93, 6), "  1500");
    EXPECT_EQ(bytes.substr(189, 2), "IL");
    EXPECT_EQ(bytes.substr(408, 78), "LAST REMARK" + std::string(67, ' '));
    EXPECT_EQ(bytes.substr(496, 16), "EMPTY-----EMPTY ");
    EXPECT_EQ(PermitRecord::fromBytes(bytes).streetName.trimmed(), "MAIN STREET");
}

TEST(PermitFile, SlotsFollowFromTheFirstPermitNumber) {
    const std::int32_t recordBase = 999;  // first permit number 1000
    EXPECT_EQ(slotOf(1000, recordBase), 1);
    EXPECT_EQ(slotOffset(slotOf(1000, recordBase)), 0u);
    // The slot is the number less the base, 1234 - 999 = 235, and its offset counts the slots
    // before it: 234 * 512 = 119808.
    EXPECT_EQ(slotOf(1234, recordBase), 235);
    EXPECT_EQ(slotOffset(slotOf(1234, recordBase)), 119808u);
    EXPECT_EQ(slotOf(99999, 0), 99999);  // beyond 16 bits
    // Fractions are rounded with halves going to the even slot: 235.5 gives 236, and 236.5 gives
    // 236 as well.
    EXPECT_EQ(slotForValue(1234.5, recordBase), 236);
    EXPECT_EQ(slotForValue(1235.5, recordBase), 236);
}

TEST(PermitFile, WritesOneRecordAtItsOffsetAndReadsGapsAsNeverWritten) {
    DataDir dir;
    PosixFileIo io;
    FileSystem files(io, dir.path(), DriveMap{});
    PermitFile file(files, "BUILDING.DBF");
    file.open();
    // Opening a file that does not exist creates it empty.
    EXPECT_EQ(dir.read("BUILDING.DBF"), "");

    PermitRecord record = PermitRecord::blank();
    record.permitNumber.set("01234");
    // Writing slot 235 of an empty file makes it 235 records long, with zero bytes in the 234
    // slots before it.
    file.write(235, record);
    const std::string bytes = dir.read("BUILDING.DBF");
    ASSERT_EQ(bytes.size(), 235u * 512u);
    EXPECT_EQ(bytes.substr(119808, 512), record.bytes());
    EXPECT_EQ(bytes.substr(0, 119808), std::string(119808, '\0'));

    EXPECT_EQ(file.read(1).bytes(), std::string(512, '\0'));
    // A slot past the end reads like a gap, as zero bytes, and is no error. Slots below 1 have no
    // place in the file and throw.
    EXPECT_EQ(file.read(500).bytes(), std::string(512, '\0'));
    EXPECT_THROW(file.read(0), Failure);
    EXPECT_THROW(file.write(-1, record), Failure);
}

TEST(PermitFile, ASlotWrittenFurtherOnLeavesTheOnesBeforeItNeverWritten) {
    DataDir dir;
    PosixFileIo io;
    FileSystem files(io, dir.path(), DriveMap{});
    PermitFile file(files, "BUILDING.DBF");
    file.open();
    PermitRecord record = PermitRecord::blank();
    record.permitNumber.set("01009");
    file.write(10, record);
    for (std::int32_t slot = 1; slot <= 9; ++slot) {
        // The number of an unwritten slot is five zero bytes, not blanks and not "00000", so code
        // that looks for unused slots must compare with zeros.
        EXPECT_EQ(file.read(slot).permitNumber.str(), std::string(5, '\0')) << slot;
    }
    EXPECT_EQ(file.read(10).permitNumber.str(), "01009");
}

// The stored bytes of permit n in slot n: its number and a street naming it.
std::string permitBytes(std::int32_t n) {
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set(fiveDigits(n));
    // Naming the number in a second field as well makes records differ beyond their first bytes,
    // so a mix of two slots is noticed.
    record.streetName.set("STREET OF " + std::to_string(n));
    return record.bytes();
}

// A permit file of 600 whole slots and the first 100 bytes of slot 601.
struct ScanTest : ::testing::Test {
    static constexpr std::int32_t kWholeSlots = 600;

    ScanTest() {
        std::string bytes;
        for (std::int32_t n = 1; n <= kWholeSlots + 1; ++n) bytes += permitBytes(n);
        // The loop builds 601 full records; this cuts the last one to its first 100 bytes.
        bytes.resize(kWholeSlots * 512 + 100);
        dir.write("BUILDING.DBF", bytes);
    }
    // What slot s holds: a slot past the end is never written, the cut one ends in zero bytes.
    static std::string stored(std::int32_t s) {
        if (s <= kWholeSlots) return permitBytes(s);
        if (s == kWholeSlots + 1) return permitBytes(s).substr(0, 100) + std::string(412, '\0');
        return std::string(512, '\0');
    }

    // The order of these members matters: files uses io and dir, and file uses files. They are
    // initialised before the constructor's body writes the data, so file is built before there is
    // anything to read, and the tests of this fixture use it without calling open.
    DataDir dir;
    PosixFileIo io;
    FileSystem files{io, dir.path(), DriveMap{}};
    // Spelled in small letters although the data is written as "BUILDING.DBF"; both names must
    // lead to the same file.
    PermitFile file{files, "building.dbf"};
};

TEST_F(ScanTest, VisitsEachSlotFromTheHighestDownWithItsOwnRecord) {
    // The cases are computed from the block size of the class, so they stay on the block edges if
    // that size changes.
    const std::int32_t block = PermitFile::kScanBlockSlots;
    struct Case {
        std::int32_t high;
        std::int32_t low;
        std::int32_t stopAt;  // the visitor returns false there; 0: never
    };
    const Case cases[] = {
        {700, 1, 0},                                 // past the end, the cut slot, every block
        {kWholeSlots, kWholeSlots - block + 1, 0},   // exactly one block
        {block + 1, block, 0},                       // across a block's edge
        {kWholeSlots + 1, kWholeSlots + 1, 0},       // the cut slot alone
        {5, 6, 0},                                   // nothing
        {kWholeSlots, 1, 300},                       // stopped half way
        {3 * block, 2 * block - 10, 2 * block + 1},  // stopped at a block's edge
    };
    for (const Case& c : cases) {
        std::vector<std::int32_t> visited;
        file.scanDown(c.high, c.low, [&](std::int32_t slot, const PermitRecord& record) {
            visited.push_back(slot);
            EXPECT_EQ(record.bytes(), stored(slot)) << "slot " << slot;
            // Returning false ends the scan after this slot, so the slot where it stops still
            // counts as visited.
            return slot != c.stopAt;
        });
        std::vector<std::int32_t> expected;
        const std::int32_t last = c.stopAt != 0 ? c.stopAt : c.low;
        // Both ends are included, and a low slot above the high one, as in 5 down to 6, leaves the
        // list empty.
        for (std::int32_t slot = c.high; slot >= last; --slot) expected.push_back(slot);
        EXPECT_EQ(visited, expected) << "scan " << c.high << " down to " << c.low;
    }
    EXPECT_THROW(file.scanDown(10, 0, [](std::int32_t, const PermitRecord&) { return true; }),
                 Failure);
}

TEST_F(ScanTest, AWriteDuringTheScanIsReadAsWrittenAndOnlyInItsOwnSlot) {
    const std::int32_t block = PermitFile::kScanBlockSlots;
    const std::int32_t edge = kWholeSlots - block + 1;  // the lowest slot of the first block
    // Visiting the key slot, the visitor writes the slot below it (in the block already read,
    // or the next one), a slot already passed, and a slot past the end of the file.
    const std::map<std::int32_t, std::int32_t> writeBelow = {
        {kWholeSlots, kWholeSlots - 1}, {edge + 1, edge}, {edge, edge - 1}, {300, 299}, {2, 1}};
    // Holds the latest bytes written to each slot. Slots missing here must still have their
    // original contents, during the scan and on disk.
    std::map<std::int32_t, std::string> written;
    const auto repaired = [](std::int32_t slot) {
        std::string bytes(512, ' ');
        bytes.replace(0, 14, "REPAIRED " + fiveDigits(slot));
        return bytes;
    };
    std::int32_t nextExpected = kWholeSlots;
    file.scanDown(kWholeSlots, 1, [&](std::int32_t slot, const PermitRecord& record) {
        EXPECT_EQ(slot, nextExpected--);
        const auto w = written.find(slot);
        EXPECT_EQ(record.bytes(), w != written.end() ? w->second : stored(slot)) << slot;
        // The full search's repair: the slot itself blanked after byte 0.
        if (slot % 7 == 0) {
            std::string bytes = record.bytes();
            bytes.replace(1, 511, std::string(511, ' '));
            file.write(slot, PermitRecord::fromBytes(bytes));
            written[slot] = bytes;
            // The record handed to the visitor follows a write to its own slot. A visitor that
            // needs the old contents afterwards must copy them first.
            EXPECT_EQ(record.bytes(), bytes) << slot;
        }
        if (const auto below = writeBelow.find(slot); below != writeBelow.end()) {
            // The slot below has yet to be visited and must then show the new bytes. Slot + 10 is
            // already behind the scan, and from slot 600 it is 610, past the old end of the file.
            // Neither may disturb the record of another slot.
            for (const std::int32_t target : {below->second, slot + 10, 900}) {
                written[target] = repaired(target);
                file.write(target, PermitRecord::fromBytes(written[target]));
            }
        }
        if (slot == 400) {
            // A scan inside the visitor leaves the block of this one as it was.
            std::int32_t inner = 10;
            // At slot 400 the writes so far have not gone below 399, so slots 1 to 10 still have
            // their original contents. The outer checks after this scan show whether it disturbed
            // the outer block.
            file.scanDown(10, 1, [&](std::int32_t s, const PermitRecord& r) {
                EXPECT_EQ(s, inner--);
                EXPECT_EQ(r.bytes(), stored(s));
                return true;
            });
        }
        return true;
    });
    // Zero means that the outer scan went all the way down to slot 1.
    EXPECT_EQ(nextExpected, 0);

    const std::string bytes = dir.read("BUILDING.DBF");
    // Writing slot 900 lengthens the file from 600 records and a part to 900 whole ones. The cut
    // slot and the gap are filled up with zero bytes, which is what stored gives for them.
    ASSERT_EQ(bytes.size(), 900u * 512u);
    for (std::int32_t slot = 1; slot <= 900; ++slot) {
        const auto w = written.find(slot);
        EXPECT_EQ(bytes.substr(static_cast<std::size_t>(slot - 1) * 512, 512),
                  w != written.end() ? w->second : stored(slot))
            << "slot " << slot << " on disk";
    }
}

TEST_F(ScanTest, ReadIntoFillsTheWholeRecordOfTheCaller) {
    for (const std::int32_t slot : {1, kWholeSlots, kWholeSlots + 1, kWholeSlots + 2, 99999}) {
        // Starts from a record full of 'x', so bytes that readInto leaves alone for the cut slot
        // or past the end would show.
        PermitRecord record = PermitRecord::fromBytes(std::string(512, 'x'));
        file.readInto(slot, record);
        EXPECT_EQ(record.bytes(), stored(slot)) << slot;
        EXPECT_EQ(file.read(slot).bytes(), stored(slot)) << slot;
    }
    PermitRecord record;
    EXPECT_THROW(file.readInto(0, record), Failure);
}

TEST(PermitFile, HoldsOneFileOpenUntilAllFilesAreClosed) {
    DataDir dir;
    const std::filesystem::path stored = dir.path() / "BUILDING.DBF";
    test::runFlow(dir, "", [&](Context& ctx) {
        PermitFile file(ctx.files(), ctx.state.dataFile(kPermitFile));
        file.open();
        PermitRecord record = PermitRecord::blank();
        record.permitNumber.set("01002");
        file.write(3, record);
        EXPECT_EQ(file.read(3).permitNumber.str(), "01002");
        file.scanDown(3, 1, [](std::int32_t, const PermitRecord&) { return true; });
        // Writing, reading and scanning share one descriptor; none of them may open the file a
        // second time.
        EXPECT_EQ(test::openDescriptorsOn(stored), 1);

        closeAllFiles(ctx.machine);
        EXPECT_EQ(test::openDescriptorsOn(stored), 0);
        // Used again, it is opened again.
        EXPECT_EQ(file.read(3).permitNumber.str(), "01002");
        EXPECT_EQ(test::openDescriptorsOn(stored), 1);
    });
    // The end of the flow must also release the descriptor that was opened again after
    // closeAllFiles.
    EXPECT_EQ(test::openDescriptorsOn(stored), 0);
}

TEST(BlankPermit, WritesFiveHundredTwelveBlanksAndDeletesTheHistory) {
    DataDir dir;
    std::filesystem::create_directory(dir.path() / "inspect.fil");
    dir.write("inspect.fil/01001", "\"0100112229*\",\"note\"\r\n");
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set("01001");
    std::string file(1024, 'x');
    file.replace(512, 512, record.bytes());
    dir.write("BUILDING.DBF", file);

    const auto run = test::runFlow(dir, "", [](Context& ctx) { blankPermit(ctx, 1001); });
    // Permit 1001 lies in the second slot, so the first record keeps its 'x' bytes. The blanks
    // cover byte 0 too, so the in-use mark goes with the rest.
    EXPECT_EQ(dir.read("BUILDING.DBF"), std::string(512, 'x') + std::string(512, ' '));
    EXPECT_FALSE(dir.exists("inspect.fil/01001"));
    EXPECT_FALSE(run.returnedToMainLoop);

    // A permit without a history file is deleted without a word.
    const auto again = test::runFlow(dir, "", [](Context& ctx) { blankPermit(ctx, 1000); });
    EXPECT_EQ(dir.read("BUILDING.DBF").substr(0, 512), std::string(512, ' '));
    EXPECT_FALSE(again.returnedToMainLoop);
}

// Only a whole number in decimal digits that a highest permit can be is taken; anything else
// reads as no number at all.
TEST(HighestNumber, ReadsAsMissingWhenEmptyGarbledOrOutOfTheRange) {
    const struct {
        // A string_view with an explicit length can carry the case of three zero bytes, which a
        // plain C string would end at once.
        std::string_view contents;
        std::int32_t recordBase;
        // Empty means unreadable. The range runs from the base itself up to 99999: with base 999,
        // "999" is taken, "998" and "100000" are not. The ten-digit case would wrap to 999 in 32
        // bits, a value that is accepted, so the overflow has to be noticed while reading.
        std::optional<std::int32_t> number;
    } cases[] = {
        {"1234\r\n", 999, 1234},
        {"  77", 0, 77},
        {"99999\r\n", 999, 99999},
        {"00001234\r\n", 999, 1234},
        {"999\r\n", 999, 999},  // no permit saved yet
        {"", 999, std::nullopt},
        {"\r\n", 999, std::nullopt},
        {"abc", 999, std::nullopt},
        {std::string_view("\0\0\0", 3), 999, std::nullopt},
        {"5\r\n", 999, std::nullopt},  // below the first permit number
        {"998\r\n", 999, std::nullopt},
        {"1049.7\r\n", 999, std::nullopt},
        {"1E3\r\n", 0, std::nullopt},
        {"+1200\r\n", 999, std::nullopt},
        {"-1\r\n", 999, std::nullopt},
        {"100000\r\n", 999, std::nullopt},
        {"4294968295\r\n", 999, std::nullopt},  // 1000 more than 32 bits hold
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseHighestNumber(c.contents, c.recordBase), c.number)
            << "\"" << c.contents << "\" above " << c.recordBase;
    }
    // The number is written without leading zeros and with a line end, a form that the parser
    // above accepts.
    EXPECT_EQ(highestNumberText(1011), "1011\r\n");
}

}  // namespace
}  // namespace kv
