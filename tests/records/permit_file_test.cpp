#include "records/permit_file.h"

#include <gtest/gtest.h>

#include <string>

#include "common/recovery.h"
#include "platform/files.h"
#include "startup/blank_permit.h"
#include "startup/highest_number.h"
#include "support/data_dir.h"
#include "support/flow_run.h"

namespace kv {
namespace {

using test::DataDir;

TEST(PermitRecord, FieldsLieAtTheirOffsets) {
    PermitRecord record = PermitRecord::blank();
    record.inUseMark.set("~");
    record.permitNumber.set("01234");
    record.streetName.set("MAIN STREET");
    record.buildingArea.setRight("1500");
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
    EXPECT_EQ(slotOf(1234, recordBase), 235);
    EXPECT_EQ(slotOffset(slotOf(1234, recordBase)), 119808u);
    EXPECT_EQ(slotOf(99999, 0), 99999);  // beyond 16 bits
    EXPECT_EQ(slotForValue(1234.5, recordBase), 236);
    EXPECT_EQ(slotForValue(1235.5, recordBase), 236);
}

TEST(PermitFile, WritesOneRecordAtItsOffsetAndReadsGapsAsNeverWritten) {
    DataDir dir;
    FileSystem files(dir.path(), DriveMap{});
    PermitFile file(files, "BUILDING.DBF");
    file.open();
    EXPECT_EQ(dir.read("BUILDING.DBF"), "");

    PermitRecord record = PermitRecord::blank();
    record.permitNumber.set("01234");
    file.write(235, record);
    const std::string bytes = dir.read("BUILDING.DBF");
    ASSERT_EQ(bytes.size(), 235u * 512u);
    EXPECT_EQ(bytes.substr(119808, 512), record.bytes());
    EXPECT_EQ(bytes.substr(0, 119808), std::string(119808, '\0'));

    EXPECT_EQ(file.read(1).bytes(), std::string(512, '\0'));
    EXPECT_EQ(file.read(500).bytes(), std::string(512, '\0'));
    EXPECT_THROW(file.read(0), Failure);
    EXPECT_THROW(file.write(-1, record), Failure);
}

TEST(PermitFile, ASlotWrittenFurtherOnLeavesTheOnesBeforeItNeverWritten) {
    DataDir dir;
    FileSystem files(dir.path(), DriveMap{});
    PermitFile file(files, "BUILDING.DBF");
    file.open();
    PermitRecord record = PermitRecord::blank();
    record.permitNumber.set("01009");
    file.write(10, record);
    for (std::int32_t slot = 1; slot <= 9; ++slot) {
        EXPECT_EQ(file.read(slot).permitNumber.str(), std::string(5, '\0')) << slot;
    }
    EXPECT_EQ(file.read(10).permitNumber.str(), "01009");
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
    EXPECT_EQ(dir.read("BUILDING.DBF"), std::string(512, 'x') + std::string(512, ' '));
    EXPECT_FALSE(dir.exists("inspect.fil/01001"));
    EXPECT_FALSE(run.returnedToMainLoop);

    // A permit without a history file is deleted without a word.
    const auto again = test::runFlow(dir, "", [](Context& ctx) { blankPermit(ctx, 1000); });
    EXPECT_EQ(dir.read("BUILDING.DBF").substr(0, 512), std::string(512, ' '));
    EXPECT_FALSE(again.returnedToMainLoop);
}

struct RaiseCase {
    const char* why;
    const char* before;  // nullptr: no HINUM.SAV
    const char* permit;
    const char* after;
    bool continuesAtPrintQuestion;
};

TEST(HighestNumber, IsRaisedOnlyWhenTheNewPermitIsHigher) {
    const RaiseCase cases[] = {
        {"lower permit", "1010\r\n", "01005", "1010\r\n", false},
        {"equal permit", "1010\r\n", "01010", "1010\r\n", false},
        {"higher permit", "1010\r\n", "01011", "1011\r\n", false},
        {"empty file", "", "01000", "1000\r\n", false},
        {"garbled file", "abc\r\n", "01002", "1002\r\n", false},
        {"beyond 16 bits", "32767\r\n", "40000", "40000\r\n", false},
        {"missing file", nullptr, "01003", "1003\r\n", true},
    };
    for (const auto& c : cases) {
        DataDir dir;
        if (c.before) dir.write("HINUM.SAV", c.before);
        bool continued = false;
        const auto run = test::runFlow(dir, "", [&](Context& ctx) {
            ctx.state.record.permitNumber.set(c.permit);
            try {
                raiseHighestNumber(ctx);
            } catch (const ContinueAt& at) {
                continued = at.place == Place::PrintQuestion;
            }
        });
        EXPECT_EQ(dir.read("HINUM.SAV"), c.after) << c.why;
        EXPECT_EQ(continued, c.continuesAtPrintQuestion) << c.why;
        EXPECT_FALSE(run.returnedToMainLoop) << c.why;
    }
}

TEST(HighestNumber, ReadsAsMissingWhenEmptyOrGarbled) {
    EXPECT_EQ(parseHighestNumber("1234\r\n"), 1234);
    EXPECT_EQ(parseHighestNumber("  77"), 77);
    EXPECT_EQ(parseHighestNumber("99999\r\n"), 99999);
    EXPECT_FALSE(parseHighestNumber(""));
    EXPECT_FALSE(parseHighestNumber("\r\n"));
    EXPECT_FALSE(parseHighestNumber("abc"));
    EXPECT_FALSE(parseHighestNumber(std::string(3, '\0')));
    EXPECT_EQ(highestNumberText(1011), "1011\r\n");
}

}  // namespace
}  // namespace kv
