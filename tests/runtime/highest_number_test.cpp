#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/permit_numbers.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/bytes_taken.h"
#include "support/menu_screens.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"

// The highest permit number is the larger of HINUM.SAV and the highest permit on file in
// BUILDING.DBF: a damaged HINUM.SAV, or one that a crash kept from its update after a save,
// leaves no permit out of the range, and the start-up puts the file right.
namespace kv::test {
namespace {

constexpr std::int32_t kRecordBase = 999;

PermitRecord permitNumbered(std::int32_t number) {
    PermitRecord record = samplePermit();
    record.permitNumber.set(fiveDigits(number));
    return record;
}

// What a slot of BUILDING.DBF holds in a case.
struct Slot {
    std::int32_t number;  // the permit number of the slot
    enum { Permit, Deleted, OtherPermit } holds = Permit;
};

// The range on the first page of a new permit, numbers in the common print form.
std::string rangeText(std::int32_t highest) {
    return "( RANGE  1000  to  " + std::to_string(highest) + " )";
}

TEST(HighestNumber, IsTheLargerOfTheFileAndThePermitsOnFile) {
    const struct {
        const char* why;
        std::optional<std::string_view> stored;  // HINUM.SAV; none when missing
        std::vector<Slot> slots;
        std::int32_t highest;
        std::optional<std::string_view> after;  // HINUM.SAV after the start-up
    } cases[] = {
        {"a number below the range",
         "5\r\n",
         {{1000}, {1001}, {1002}, {1003}, {1004}},
         1004,
         "1004\r\n"},
        {"garbage", "garbage\r\n", {{1000}, {1001}, {1002}}, 1002, "1002\r\n"},
        {"not a whole number", "1049.7\r\n", {{1000}, {1049}}, 1049, "1049\r\n"},
        {"beyond five digits", "100000\r\n", {{1000}, {1001}}, 1001, "1001\r\n"},
        {"beyond 32 bits", "4294968295\r\n", {{1000}, {1001}}, 1001, "1001\r\n"},
        {"saved without its update",
         "1002\r\n",
         {{1000}, {1001}, {1002}, {1003}},
         1003,
         "1003\r\n"},
        {"missing after saves", std::nullopt, {{1000}, {1001}, {1002}, {1003}}, 1003, "1003\r\n"},
        {"agreeing", "1003\r\n", {{1000}, {1001}, {1002}, {1003}}, 1003, "1003\r\n"},
        {"a deleted highest permit keeps its number",
         "1010\r\n",
         {{1000}, {1001}, {1010, Slot::Deleted}},
         1010,
         "1010\r\n"},
        {"a deleted permit at the end of the file, with the number kept",
         "1003\r\n",
         {{1000}, {1001}, {1002}, {1003, Slot::Deleted}},
         1003,
         "1003\r\n"},
        {"a slot at the end holding another permit is no permit on file",
         "1001\r\n",
         {{1000}, {1001}, {1005, Slot::OtherPermit}},
         1001,
         "1001\r\n"},
        {"missing, the permit at the end deleted: the one below it is the highest",
         std::nullopt,
         {{1000}, {1001}, {1002, Slot::Deleted}},
         1001,
         "1001\r\n"},
        {"a damaged file and no permit", "garbage\r\n", {}, 999, "garbage\r\n"},
        {"nothing saved yet", std::nullopt, {}, 999, std::nullopt},
    };
    for (const auto& c : cases) {
        DataDir dir;
        if (c.stored) dir.write("HINUM.SAV", *c.stored);
        for (const Slot& slot : c.slots) {
            const std::int32_t at = slot.number - kRecordBase;
            switch (slot.holds) {
                case Slot::Permit:
                    storeInSlot(dir, at, permitNumbered(slot.number));
                    break;
                case Slot::Deleted:
                    storeInSlot(dir, at, PermitRecord::blank());
                    break;
                case Slot::OtherPermit:
                    storeInSlot(dir, at, permitNumbered(slot.number - 4));
                    break;
            }
        }
        // What the start-up left, seen at the main menu.
        std::optional<std::string> after;
        bool permitFile = false;
        const ReplayRun run = replay(dir, "<snap>E<snap>", {}, [&](const ScreenSnapshot& snap) {
            if (snap.number != 1) return;
            if (dir.exists("HINUM.SAV")) after = dir.read("HINUM.SAV");
            permitFile = dir.exists("BUILDING.DBF");
        });
        const std::string offered = std::to_string(c.highest + 1);
        EXPECT_EQ(run.screen(2).bytes(2, 33, 5), std::string(5 - offered.size(), ' ') + offered)
            << c.why;
        const std::string range = rangeText(c.highest);
        EXPECT_EQ(run.screen(2).bytes(2, 45, static_cast<int>(range.size())), range) << c.why;
        EXPECT_EQ(after, c.after) << c.why;
        EXPECT_EQ(permitFile, !c.slots.empty()) << c.why;
    }
}

// The permits on file are found from the end of BUILDING.DBF: a start-up reads one block of the
// permit file, however long it is.
TEST(HighestNumber, TheStartUpReadsOneBlockOfThePermitFile) {
    DataDir dir;
    dir.write("HINUM.SAV", "4999\r\n");
    std::string permits;
    for (std::int32_t n = 1000; n <= 4999; ++n) permits += permitNumbered(n).bytes();
    dir.write("BUILDING.DBF", permits);
    PosixFileIo host;
    TestFileIo recorded(host);
    ReplayOptions options;
    options.fileIo = &recorded;
    const ReplayRun run = replay(dir, "<snap>", options);
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    const std::uint64_t taken = bytesTaken(recorded.operations(), "BUILDING.DBF");
    EXPECT_GT(taken, 0u);
    EXPECT_LE(taken, 512u * 512u) << "bytes taken by a start-up, of " << permits.size()
                                  << " in BUILDING.DBF";
}

}  // namespace
}  // namespace kv::test
