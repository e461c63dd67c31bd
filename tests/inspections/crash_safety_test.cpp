#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "inspections/call_files.h"
#include "inspections/due_pass.h"
#include "inspections/field_forms.h"
#include "support/flow_run.h"
#include "support/inspection_data.h"

namespace kv::test {
namespace {

// The program stops dead: no recovery routine sees it.
struct Crash {};

// The machine's files, stopped at the n-th of their points: before and after each operation,
// and half way through an append (half of its bytes written). A replace is atomic: stopped
// within it, the old file stands.
class CrashingCallFiles final : public CallFiles {
  public:
    CrashingCallFiles(FileSystem& files, int crashAt) : files_(files), crashAt_(crashAt) {}

    std::vector<std::string> readLines(std::string_view dosName) override {
        point();
        std::vector<std::string> lines = files_.readLines(dosName);
        point();
        return lines;
    }
    void append(std::string_view dosName, std::string_view bytes) override {
        point();
        if (reached()) {
            files_.append(dosName, bytes.substr(0, bytes.size() / 2));
            throw Crash{};
        }
        files_.append(dosName, bytes);
        point();
    }
    void replace(std::string_view dosName, std::string_view bytes) override {
        point();
        files_.replace(dosName, bytes);
        point();
    }

    int points() const { return points_; }

  private:
    bool reached() { return ++points_ == crashAt_; }
    void point() {
        if (reached()) throw Crash{};
    }

    MachineCallFiles files_;
    int crashAt_;
    int points_ = 0;
};

struct CrashingRun {
    int points = 0;  // the points the files passed
    std::string printed;
};

// Runs flow on files that stop at crashAt.
CrashingRun runCrashing(const DataDir& dir, std::string_view keys, int crashAt,
                        const std::function<void(Context&, CallFiles&)>& flow) {
    CrashingRun result;
    const FlowRun run = runFlow(dir, keys, [&](Context& ctx) {
        CrashingCallFiles files(ctx.files(), crashAt);
        try {
            flow(ctx, files);
        } catch (const Crash&) {
        }
        result.points = files.points();
    });
    result.printed = run.printed;
    return result;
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
    for (int crashAt = 1;; ++crashAt) {
        DataDir dir;
        prepareInspections(dir);
        const std::string earlier = callLine(9);
        dir.write("INSPCALL.FIL", earlier);
        std::string schedule;
        for (std::size_t n = 0; n < kDue.size(); ++n) schedule += scheduledLine(n);
        dir.write("schedule.fil", schedule);

        const CrashingRun run = runCrashing(
            dir, "", crashAt, [](Context& ctx, CallFiles& files) { duePass(ctx, files); });
        const std::string callList = readOrEmpty(dir, "INSPCALL.FIL");
        const std::string kept = readOrEmpty(dir, "schedule.fil");
        EXPECT_TRUE(contains(callList, earlier)) << "stopped at " << crashAt;
        for (std::size_t n = 0; n < kDue.size(); ++n) {
            EXPECT_TRUE(contains(kept, scheduledLine(n)) || contains(callList, callLine(n)))
                << "call " << n << " stopped at " << crashAt;
        }
        // The next pass, uninterrupted, leaves every due call in the call list and the others
        // in schedule.fil.
        runFlow(dir, "", [](Context& ctx) { duePass(ctx); });
        const std::string after = dir.read("INSPCALL.FIL");
        EXPECT_TRUE(contains(after, callLine(0)) && contains(after, callLine(2))) << crashAt;
        EXPECT_EQ(dir.read("schedule.fil"), scheduledLine(1) + scheduledLine(3)) << crashAt;
        if (run.points < crashAt) break;  // the pass went through without stopping
    }
}

TEST(CrashSafety, EmptyingTheCallListLosesNoCallWhereverItStops) {
    std::string calls;
    for (std::size_t n = 0; n < 3; ++n) calls += callLine(n);
    for (int crashAt = 1;; ++crashAt) {
        DataDir dir;
        prepareInspections(dir);
        dir.write("INSPCALL.FIL", calls);
        const CrashingRun run = runCrashing(dir, "x", crashAt, [](Context& ctx, CallFiles& files) {
            printCallList(ctx, ctx.state.leftMargin, files);
        });
        // The call list stays whole until the forms have been handed to the printer.
        const std::string after = dir.read("INSPCALL.FIL");
        if (after != calls) {
            EXPECT_EQ(after, "") << "stopped at " << crashAt;
            EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\f'), 3)
                << "stopped at " << crashAt;
        }
        if (run.points < crashAt) {  // went through without stopping
            EXPECT_EQ(after, "");
            break;
        }
    }
}

}  // namespace
}  // namespace kv::test
