#include "menus/main_loop.h"

#include <gtest/gtest.h>

#include "support/flow_run.h"

namespace kv::test {
namespace {

TEST(MainLoop, ReturnCodeFourResumesAtTheSearchMenu) {
    DataDir dir;
    const FlowRun run = runFlow(
        dir, "<snap>q", [](Context& ctx) { mainLoopEntry(ctx); },
        [](RunState& state) { state.returnCode = 4; });
    EXPECT_EQ(run.screen(1).bytes(7, 30, 22), " SELECT TYPE OF SEARCH");
    // Q leaves the search menu for the main loop, which now runs its entry afresh.
    EXPECT_TRUE(run.returnedToMainLoop);
    EXPECT_EQ(run.state.returnCode, 0);
}

}  // namespace
}  // namespace kv::test
