#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "inspections/due_pass.h"
#include "inspections/field_forms.h"
#include "inspections/scheduled_list.h"
#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "support/flow_run.h"
#include "support/inspection_data.h"

// The due pass, the field forms and a scheduled call's cancelling are cut short at each of their
// file operations in turn, by a kill, a power loss and an I/O error, and no call is lost.
namespace kv::test {
namespace {

enum class Cut { Kill, PowerLoss, TornPowerLoss, IoError };

struct CutCase {
    Cut cut;
    const char* name;
};
const CutCase kCuts[] = {
    {Cut::Kill, "a kill"},
    {Cut::PowerLoss, "a power loss"},
    {Cut::TornPowerLoss, "a power loss tearing what was not flushed"},
    {Cut::IoError, "an I/O error"},
};

struct CutRun {
    bool reached = false;  // the flow came to the operation that was cut
    std::string printed;
};

// Runs flow after the start-up, its n-th file operation cut short as cut says.
CutRun runCut(const DataDir& dir, std::string_view keys, Cut cut, std::uint64_t n,
              const std::function<void(Context&)>& flow) {
    PosixFileIo host;
    TestFileIo io(host);
    ReplayOptions options;
    options.fileIo = &io;
    std::uint64_t start = 0;
    const auto arm = [&](RunState&) {
        start = io.count();
        switch (cut) {
            case Cut::Kill:
                return io.killAt(start + n);
            case Cut::PowerLoss:
                return io.powerLossAt(start + n);
            case Cut::TornPowerLoss:
                return io.powerLossAt(start + n, 0.5);
            case Cut::IoError:
                return io.failAt(start + n, EIO);
        }
    };
    const FlowRun run = runFlow(dir, keys, flow, arm, options);
    return CutRun{io.count() >= start + n, run.printed};
}

bool contains(const std::string& file, const std::string& line) {
    return file.find(line) != std::string::npos;
}

std::string readOrEmpty(const DataDir& dir, std::string_view name) {
    return dir.exists(name) ? dir.read(name) : "";
}

// Today is 12-22-2026: the first and third are due.
const std::vector<std::string> kDue = {"12-20-2026", "12-31-2026", "12-22-2026", "01-05-2027"};

std::string scheduledLine(std::size_t n) {
    return quoted(kDue[n], "0123412010" + std::to_string(n) + "*", "CALL " + std::to_string(n));
}
std::string callLine(std::size_t n) {
    return quoted("0123412010" + std::to_string(n) + "*", "CALL " + std::to_string(n));
}

TEST(CrashSafety, TheDuePassLosesNoCallWhereverItStops) {
    for (const CutCase& c : kCuts) {
        for (std::uint64_t n = 1;; ++n) {
            DataDir dir;
            prepareInspections(dir);
            const std::string earlier = callLine(9);
            dir.write("INSPCALL.FIL", earlier);
            std::string schedule;
            for (std::size_t i = 0; i < kDue.size(); ++i) schedule += scheduledLine(i);
            dir.write("schedule.fil", schedule);

            const CutRun run = runCut(dir, "", c.cut, n, [](Context& ctx) { duePass(ctx); });
            const std::string callList = readOrEmpty(dir, "INSPCALL.FIL");
            const std::string kept = readOrEmpty(dir, "schedule.fil");
            EXPECT_TRUE(contains(callList, earlier)) << c.name << " at " << n;
            for (std::size_t i = 0; i < kDue.size(); ++i) {
                EXPECT_TRUE(contains(kept, scheduledLine(i)) || contains(callList, callLine(i)))
                    << "call " << i << ", " << c.name << " at " << n;
            }
            // The next pass, uninterrupted, leaves every due call in the call list and the
            // others in schedule.fil.
            runFlow(dir, "", [](Context& ctx) { duePass(ctx); });
            const std::string after = dir.read("INSPCALL.FIL");
            EXPECT_TRUE(contains(after, callLine(0)) && contains(after, callLine(2)))
                << c.name << " at " << n;
            EXPECT_EQ(dir.read("schedule.fil"), scheduledLine(1) + scheduledLine(3))
                << c.name << " at " << n;
            if (!run.reached) break;  // the pass went through without being cut
        }
    }
}

TEST(CrashSafety, EmptyingTheCallListLosesNoCallWhereverItStops) {
    std::string calls;
    for (std::size_t i = 0; i < 3; ++i) calls += callLine(i);
    for (const CutCase& c : kCuts) {
        for (std::uint64_t n = 1;; ++n) {
            DataDir dir;
            prepareInspections(dir);
            dir.write("INSPCALL.FIL", calls);
            const CutRun run = runCut(
                dir, "x", c.cut, n, [](Context& ctx) { printCallList(ctx, ctx.state.leftMargin); });
            // The call list stays whole until the forms have been handed to the printer.
            const std::string after = dir.read("INSPCALL.FIL");
            if (after != calls) {
                EXPECT_EQ(after, "") << c.name << " at " << n;
                EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\f'), 3)
                    << c.name << " at " << n;
            }
            if (!run.reached) {  // went through without being cut
                EXPECT_EQ(after, "") << c.name;
                break;
            }
        }
    }
}

// The cancelled call is out of schedule.fil and noted once in the history, or neither, once the
// next start-up has finished what the journal holds.
TEST(CrashSafety, CancellingAScheduledCallIsWholeOrNotAtAllWhereverItStops) {
    const std::string schedule = scheduledLine(1) + scheduledLine(3);
    const std::string history = callLine(9);
    const std::string note =
        quoted("01234122226*", "Scheduled inspection of 12-31-2026 cancelled.");
    for (const CutCase& c : kCuts) {
        for (std::uint64_t n = 1;; ++n) {
            DataDir dir;
            prepareInspections(dir);
            dir.write("schedule.fil", schedule);
            dir.write(historyName("01234"), history);
            const CutRun run = runCut(dir, "C1<Enter>Y", c.cut, n,
                                      [](Context& ctx) { scheduledInspections(ctx); });
            runFlow(dir, "", [](Context&) {});  // the start-up after the cut
            const std::string kept = readOrEmpty(dir, "schedule.fil");
            const std::string noted = readOrEmpty(dir, historyName("01234"));
            const bool before = kept == schedule && noted == history;
            const bool after = kept == scheduledLine(3) && noted == history + note;
            EXPECT_TRUE(before || after) << c.name << " at " << n << ": " << kept << noted;
            if (!run.reached) {  // went through without being cut
                EXPECT_TRUE(after) << c.name;
                break;
            }
        }
    }
}

}  // namespace
}  // namespace kv::test
