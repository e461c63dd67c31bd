/*
 * Runs each kind of redo step twice against a small data folder and checks both the reported
 * outcome and the files left behind. A table gives the files before, the step, the outcome of the
 * first run and the files after; one loop lays out the files, runs the step, compares, and runs it
 * again on what the first run left. The second run must change nothing, whether the step was done,
 * found done or superseded. Steps name files with a backslash, as in inspect.fil\01234, while the
 * tables of files use a forward slash.
 */
#include "journal/redo_run.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "journal/journal_line.h"
#include "platform/posix_file_io.h"
#include "support/journal_terminal.h"

namespace kv {
namespace {

using Files = std::map<std::string, std::string>;
using test::permitBytes;

// 34 bytes, so 36 with its line end. The cut and length cases below depend on these sizes.
const std::string kCall = "\"01234122226*\",\"Inspection call. \"";
// 65 bytes, 67 with its line end. It differs from kCall from the fifth character on, so neither
// line can pass for the start of the other.
const std::string kOtherCall =
    "\"01240122226*\",\"Inspection call. Call 555-1234 for appointment. \"";
const std::string kDue =
    "\"12-22-2026\",\"01234121526*\",\"Inspection call. Post on 12-22-2026. \"";
// Stands both before and after kDue in the schedule case, so the removal has to take a line out of
// the middle and keep two equal lines around it.
const std::string kLater =
    "\"01-05-2027\",\"01236121526*\",\"Inspection call. Post on 01-05-2027. \"";

const std::string kSettings = "1000\r\n500\r\n\"ASCII.PRS\"\r\n";
// As long as kSettings and different only in its second line, so the size of the file cannot tell
// the two apart; the check value of the bytes has to.
const std::string kNewSettings = "1000\r\n250\r\n\"ASCII.PRS\"\r\n";
// Matches neither the content before the replacement nor the content after it, which is what makes
// a replacement superseded.
const std::string kLaterSettings = "1000\r\n100\r\n\"ESCP.PRS\"\r\n";

// Joins whole records with nothing between them. Slots count from 1 and take 512 bytes each, so in
// slots({a, b}) record b is slot 2 and starts at byte 512.
std::string slots(std::initializer_list<std::string> records) {
    std::string file;
    for (const std::string& record : records) file += record;
    return file;
}

// A slot whose write stopped partway: the first cut bytes are new, the rest still old. With a cut
// of 120 in a 512-byte slot, bytes 0 to 119 come from written and 120 to 511 from old. The cut
// must not pass the end of old, or substr throws.
std::string torn(const std::string& written, const std::string& old, std::size_t cut) {
    return written.substr(0, cut) + old.substr(cut);
}

// One row of the table. A file missing from before does not exist when the step starts, and one
// missing from after must be gone, since the whole map is compared and not just the file the step
// names.
struct Case {
    const char* what;
    Files before;
    RedoStep step;
    StepOutcome first;  // the second time, it is AlreadyDone, or Superseded again
    Files after;
};

// The rows take each kind of step through the states it can meet: not done yet, cut partway, done
// already, or overtaken by a later change. Append and remove steps carry the length the file had
// when the step was noted. In the row of printed calls that length is 36 + 67 = 103 bytes, so the
// equal kCall after byte 103 is a newer line and stays.
std::vector<Case> cases() {
    const std::string a = permitBytes(1000, "SMITH");
    const std::string b = permitBytes(1001, "JONES");
    // Same permit number as b under another name, so going from b to b2 is an edit of one slot.
    const std::string b2 = permitBytes(1001, "JONES-HILL");
    // What a slot past the end of the file counts as having held. The file ends after slot 1 in
    // that row, and the step into slot 2 is still Done, not Superseded.
    const std::string never(512, '\0');
    // Equal to neither b nor b2 and no mixture of the two, unlike the torn slot, so the step must
    // leave it alone.
    const std::string blank(512, ' ');
    // In the row of calls cut by a power loss, 50 bytes keep the whole first line (36) and 14
    // bytes of the second. The step must complete the second line without writing the first again.
    // In the row with the line "012 cut short, the noted length is 4, so those bytes were there
    // before the step: they stay and get a line end of their own first.
    return {
        {"a new permit into a slot never written",
         {{"BUILDING.DBF", a}},
         PutSlot{"BUILDING.DBF", 2, never, b},
         StepOutcome::Done,
         {{"BUILDING.DBF", slots({a, b})}}},
        {"an edit of a slot that holds what it held",
         {{"BUILDING.DBF", slots({a, b})}},
         PutSlot{"BUILDING.DBF", 2, b, b2},
         StepOutcome::Done,
         {{"BUILDING.DBF", slots({a, b2})}}},
        {"an edit whose slot was torn by a power loss",
         {{"BUILDING.DBF", slots({a, torn(b2, b, 120)})}},
         PutSlot{"BUILDING.DBF", 2, b, b2},
         StepOutcome::Done,
         {{"BUILDING.DBF", slots({a, b2})}}},
        {"an edit that a later change went over",
         {{"BUILDING.DBF", slots({a, blank})}},
         PutSlot{"BUILDING.DBF", 2, b, b2},
         StepOutcome::Superseded,
         {{"BUILDING.DBF", slots({a, blank})}}},
        {"HINUM.SAV raised",
         {{"HINUM.SAV", "1000\r\n"}},
         RaiseHighestNumber{"HINUM.SAV", 1001},
         StepOutcome::Done,
         {{"HINUM.SAV", "1001\r\n"}}},
        {"HINUM.SAV above the number: never lowered",
         {{"HINUM.SAV", "1010\r\n"}},
         RaiseHighestNumber{"HINUM.SAV", 1005},
         StepOutcome::AlreadyDone,
         {{"HINUM.SAV", "1010\r\n"}}},
        {"HINUM.SAV missing",
         {},
         RaiseHighestNumber{"HINUM.SAV", 1001},
         StepOutcome::Done,
         {{"HINUM.SAV", "1001\r\n"}}},
        {"HINUM.SAV garbled",
         {{"HINUM.SAV", "10x1\r\n"}},
         RaiseHighestNumber{"HINUM.SAV", 1001},
         StepOutcome::Done,
         {{"HINUM.SAV", "1001\r\n"}}},
        {"a call appended",
         {{"INSPCALL.FIL", kOtherCall + "\r\n"}},
         AppendLines{"INSPCALL.FIL", kOtherCall.size() + 2, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kOtherCall + "\r\n" + kCall + "\r\n"}}},
        {"a call appended to a list that was not there",
         {},
         AppendLines{"INSPCALL.FIL", 0, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kCall + "\r\n"}}},
        {"a call after which another terminal appended one",
         {{"INSPCALL.FIL", kCall + "\r\n" + kOtherCall + "\r\n"}},
         AppendLines{"INSPCALL.FIL", 0, {kCall}},
         StepOutcome::AlreadyDone,
         {{"INSPCALL.FIL", kCall + "\r\n" + kOtherCall + "\r\n"}}},
        {"a call not made before another terminal appended one",
         {{"INSPCALL.FIL", kOtherCall + "\r\n"}},
         AppendLines{"INSPCALL.FIL", 0, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kOtherCall + "\r\n" + kCall + "\r\n"}}},
        {"the same call text taken as a line start only",
         {{"INSPCALL.FIL", "x" + kCall + "\r\n"}},
         AppendLines{"INSPCALL.FIL", 0, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", "x" + kCall + "\r\n" + kCall + "\r\n"}}},
        {"calls cut by a power loss",
         {{"INSPCALL.FIL", (kCall + "\r\n" + kOtherCall).substr(0, 50)}},
         AppendLines{"INSPCALL.FIL", 0, {kCall, kOtherCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kCall + "\r\n" + kOtherCall + "\r\n"}}},
        {"calls whose bytes a power loss left as zero bytes",
         {{"INSPCALL.FIL", kCall.substr(0, 9) + std::string(20, '\0')}},
         AppendLines{"INSPCALL.FIL", 0, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kCall + "\r\n"}}},
        {"a call after a line a crash cut short",
         {{"INSPCALL.FIL", "\"012"}},
         AppendLines{"INSPCALL.FIL", 4, {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", "\"012\r\n" + kCall + "\r\n"}}},
        {"a due call taken out of the schedule",
         {{"schedule.fil", kLater + "\r\n" + kDue + "\r\n" + kLater + "\r\n"}},
         RemoveLines{"schedule.fil",
                     3 * (kLater.size() + 2),
                     checkValue(kLater + "\r\n" + kDue + "\r\n" + kLater + "\r\n"),
                     {kDue}},
         StepOutcome::Done,
         {{"schedule.fil", kLater + "\r\n" + kLater + "\r\n"}}},
        {"one of two equal calls taken out of the list",
         {{"INSPCALL.FIL", kCall + "\r\n" + kCall + "\r\n"}},
         RemoveLines{"INSPCALL.FIL",
                     2 * (kCall.size() + 2),
                     checkValue(kCall + "\r\n" + kCall + "\r\n"),
                     {kCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kCall + "\r\n"}}},
        {"printed calls taken out, a call taken since kept",
         {{"INSPCALL.FIL", kCall + "\r\n" + kOtherCall + "\r\n" + kCall + "\r\n"}},
         RemoveLines{"INSPCALL.FIL",
                     kCall.size() + kOtherCall.size() + 4,
                     checkValue(kCall + "\r\n" + kOtherCall + "\r\n"),
                     {kCall, kOtherCall}},
         StepOutcome::Done,
         {{"INSPCALL.FIL", kCall + "\r\n"}}},
        {"a list that was emptied since",
         {{"INSPCALL.FIL", ""}},
         RemoveLines{"INSPCALL.FIL", kCall.size() + 2, checkValue(kCall + "\r\n"), {kCall}},
         StepOutcome::AlreadyDone,
         {{"INSPCALL.FIL", ""}}},
        {"a deleted permit's history removed",
         {{"inspect.fil/01234", kCall + "\r\n"}},
         RemoveFile{"inspect.fil\\01234", kCall + "\r\n"},
         StepOutcome::Done,
         {}},
        {"a history with lines appended since it was noted",
         {{"inspect.fil/01234", kCall + "\r\n" + kOtherCall + "\r\n"}},
         RemoveFile{"inspect.fil\\01234", kCall + "\r\n"},
         StepOutcome::Done,
         {}},
        {"the history of a permit issued since under that number",
         {{"inspect.fil/01234", kOtherCall + "\r\n"}},
         RemoveFile{"inspect.fil\\01234", kCall + "\r\n"},
         StepOutcome::Superseded,
         {{"inspect.fil/01234", kOtherCall + "\r\n"}}},
        {"a file replaced whole",
         {{"KIVARO61.BAK", kSettings}},
         ReplaceFile{"KIVARO61.BAK", checkValue(kSettings), kNewSettings},
         StepOutcome::Done,
         {{"KIVARO61.BAK", kNewSettings}}},
        {"a file made where there was none",
         {},
         ReplaceFile{"KIVARO61.BAK", std::nullopt, kSettings},
         StepOutcome::Done,
         {{"KIVARO61.BAK", kSettings}}},
        {"a file that a later change replaced",
         {{"KIVARO61.BAK", kLaterSettings}},
         ReplaceFile{"KIVARO61.BAK", checkValue(kSettings), kNewSettings},
         StepOutcome::Superseded,
         {{"KIVARO61.BAK", kLaterSettings}}},
        {"a file made since where there was none",
         {{"KIVARO61.BAK", kLaterSettings}},
         ReplaceFile{"KIVARO61.BAK", std::nullopt, kSettings},
         StepOutcome::Superseded,
         {{"KIVARO61.BAK", kLaterSettings}}},
        {"a repaired slot kept",
         {{"REPAIRED.DBF", a}},
         AppendBytes{"REPAIRED.DBF", 512, b},
         StepOutcome::Done,
         {{"REPAIRED.DBF", slots({a, b})}}},
        {"a repaired slot kept in a file that was not there",
         {},
         AppendBytes{"REPAIRED.DBF", 0, a},
         StepOutcome::Done,
         {{"REPAIRED.DBF", a}}},
        {"a repaired slot after which another terminal kept one",
         {{"REPAIRED.DBF", slots({a, b, b2})}},
         AppendBytes{"REPAIRED.DBF", 512, b},
         StepOutcome::AlreadyDone,
         {{"REPAIRED.DBF", slots({a, b, b2})}}},
        {"a repaired slot not kept before another terminal kept one",
         {{"REPAIRED.DBF", slots({a, b2})}},
         AppendBytes{"REPAIRED.DBF", 512, b},
         StepOutcome::Done,
         {{"REPAIRED.DBF", slots({a, b2, b})}}},
        {"a repaired slot cut by a power loss",
         {{"REPAIRED.DBF", a + b.substr(0, 100) + std::string(50, '\0')}},
         AppendBytes{"REPAIRED.DBF", 512, b},
         StepOutcome::Done,
         {{"REPAIRED.DBF", slots({a, b})}}},
    };
}

// Failed expectations do not stop the loop, so one run reports every row that is wrong, each with
// its text.
TEST(RedoSteps, EachStepDoneTwiceGivesTheSameFiles) {
    for (const Case& c : cases()) {
        // A new folder for each row, as files left by the row before would show up in the
        // comparison with after.
        test::DataDir dir;
        // Made for all rows, since the history rows put a file inside it. Left empty, it does not
        // count as a file: the removal rows expect an empty map.
        std::filesystem::create_directory(dir.path() / "inspect.fil");
        for (const auto& [name, bytes] : c.before) dir.write(name, bytes);
        PosixFileIo io;
        FileSystem files(io, dir.path(), DriveMap{});
        const std::string dataPath = test::dataPathOf(dir);
        EXPECT_EQ(runStep(files, dataPath, c.step), c.first) << c.what;
        EXPECT_EQ(test::dataFiles(dir), c.after) << c.what;
        // A superseded step changed nothing, so it meets the same foreign content again. After
        // Done or AlreadyDone the step has to recognise its result in the files.
        const StepOutcome again =
            c.first == StepOutcome::Superseded ? StepOutcome::Superseded : StepOutcome::AlreadyDone;
        // Starts from the files the first run left, with nothing laid out anew.
        EXPECT_EQ(runStep(files, dataPath, c.step), again) << c.what << ", again";
        // An append that did not look for its lines would leave kCall twice here, and a removal
        // that went by text alone would also take the second of two equal calls.
        EXPECT_EQ(test::dataFiles(dir), c.after) << c.what << ", again";
    }
}

}  // namespace
}  // namespace kv
