#include "menus/main_loop.h"

#include <gtest/gtest.h>

#include "support/flow_run.h"
#include "support/menu_screens.h"

namespace kv::test {
namespace {

TEST(MainLoop, ReturnCodeFourResumesAtTheSearchMenu) {
    DataDir dir;
    const FlowRun run = runFlow(
        dir, "<snap>q", [](Context& ctx) { mainLoopEntry(ctx); },
        [](RunState& state) { state.returnCode = 4; });
    EXPECT_TRUE(showsScreen(run.screen(1), searchMenuScreen()));
    // Q leaves the search menu for the main loop, which now runs its entry afresh.
    EXPECT_TRUE(run.returnedToMainLoop);
    EXPECT_EQ(run.state.returnCode, 0);
}

}  // namespace
}  // namespace kv::test
