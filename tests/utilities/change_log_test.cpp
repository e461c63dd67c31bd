#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "support/data_dir.h"
#include "support/expected_screen.h"
#include "support/journal_entries.h"
#include "support/replay_run.h"
#include "support/sample_permit.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;

TEST(ChangeLog, Explore) {
    DataDir dir;
    storeSample(dir);
    fs::create_directory(dir.path() / "inspect.fil");
    dir.write("inspect.fil/01234", "\"01234122026*\",\"Inspection call. \"\r\n");
    PermitRecord more = samplePermit();
    more.constructionValue.setRight("640000");
    more.remark2.set("VALUE RAISED AFTER THE PLAN REVIEW OF THE GARAGE, WHICH IS TO BE HEATED AS WELL");
    JournalEntries(dir)
        .at({{12, 20, 2026}, 10, 15, 2, -360}, {"ann", "pts/3"})
        .edit(more)
        .at({{12, 21, 2026}, 9, 30, 0, -360}, {"bob", "pts/4"})
        .remove(1234);
    const ReplayRun run = replay(dir, "UL1234<Enter><snap>x<snap>x<snap>x<snap>Y<snap>Y<snap>x<snap>");
    for (const auto& s : run.screens) std::cout << s.format(false);
    std::cout << run.printed;
}

}  // namespace
}  // namespace kv::test
