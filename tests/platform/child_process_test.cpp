/*
 * Starts real programs with startChild, collects their result with waitForChild, and reads back
 * files they wrote in a scratch directory. runToEnd joins both calls; the input test keeps them
 * apart because it must feed the pipe in between.
 */
#include "platform/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/data_dir.h"

namespace kv {
namespace {

int runToEnd(const std::vector<std::string>& argv, const ChildSetup& setup = {}) {
    const pid_t pid = startChild(argv, setup);
    // With a negative pid there is no child to wait for.
    return pid < 0 ? -1 : waitForChild(pid);
}

TEST(OtherProcess, RunsAnArgumentVectorWithoutAShell) {
    test::DataDir dir;
    // A shell would expand $HOME and the redirection; the program gets them as they are.
    EXPECT_EQ(runToEnd({"sh", "-c", "printf '%s' \"$1\" > got", "sh", "$HOME >x"},
                       ChildSetup{dir.path(), -1, true}),
              0);
    EXPECT_EQ(dir.read("got"), "$HOME >x");
    EXPECT_FALSE(dir.exists("x"));
}

TEST(OtherProcess, ReportsHowTheProgramEnded) {
    EXPECT_EQ(runToEnd({"sh", "-c", "exit 3"}), 3);
    // Death by signal counts as 128 plus its number, here 137.
    EXPECT_EQ(runToEnd({"sh", "-c", "kill -9 $$"}), 128 + SIGKILL);
    EXPECT_EQ(runToEnd({"kivaro61-no-such-program"}), -1);
    EXPECT_EQ(runToEnd({}), -1);
    EXPECT_EQ(runToEnd({"true"}, ChildSetup{"/no/such/directory", -1, false}), -1);
}

TEST(OtherProcess, StartsWithTheSignalsAProgramNormallyHas) {
    // An ignored signal stays ignored across exec unless the child resets it.
    const SignalsIgnored ignored({SIGTERM});
    // Were SIGTERM still ignored in the child, it would survive and exit 0.
    EXPECT_EQ(runToEnd({"sh", "-c", "kill -TERM $$; exit 0"}), 128 + SIGTERM);
}

TEST(OtherProcess, TakesItsInputFromTheGivenDescriptor) {
    test::DataDir dir;
    int ends[2];
    // Close-on-exec keeps the write end out of the started program; otherwise cat would never see
    // end of input.
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    const pid_t pid = startChild({"sh", "-c", "cat > in"}, ChildSetup{dir.path(), ends[0], true});
    ::close(ends[0]);
    ASSERT_EQ(::write(ends[1], "PRINTOUT", 8), 8);
    ::close(ends[1]);
    EXPECT_EQ(waitForChild(pid), 0);
    EXPECT_EQ(dir.read("in"), "PRINTOUT");
}

}  // namespace
}  // namespace kv
