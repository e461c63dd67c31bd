#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/menu_screens.h"
#include "support/replay_run.h"

namespace kv::test {
namespace {

// A whole file is replaced through "~NAME.new", renamed over it once written and flushed. One
// cut short (a kill, a power loss) leaves that file, never the only copy of anything: the
// start-up removes it, and nothing else that is not its own.
TEST(LeftoverFiles, TheStartUpRemovesWhatAReplaceCutShortLeftAndNothingElse) {
    DataDir dir;
    const std::vector<std::string> leftovers = {"~HINUM.SAV.new", "~schedule.fil.new",
                                                "~KIVARO61.cfg.new", "~PERMITS.CSV.NEW"};
    const std::vector<std::string> kept = {"HINUM.SAV", "notes.new", "~notes.txt", "HINUM.SAV.new",
                                           "~HINUM.SAV.new.txt"};
    for (const std::string& name : leftovers) dir.write(name, "half a file");
    dir.write("HINUM.SAV", "1004\r\n");
    for (const std::string& name : kept) {
        if (!dir.exists(name)) dir.write(name, "someone's");
    }
    const ReplayRun run = replay(dir, "<snap>");
    EXPECT_TRUE(showsScreen(run.screen(1), mainMenuScreen()));
    for (const std::string& name : leftovers) EXPECT_FALSE(dir.exists(name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(dir.exists(name)) << name;
    EXPECT_EQ(dir.read("HINUM.SAV"), "1004\r\n");
}

}  // namespace
}  // namespace kv::test
