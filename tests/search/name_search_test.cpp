// The name search run on its own, as the search menu and the inspection request run it.
#include "search/name_search.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/test_file_io.h"
#include "platform/posix_file_io.h"
#include "search_fixtures.h"
#include "support/bytes_taken.h"
#include "support/expected_screen.h"
#include "support/flow_run.h"
#include "support/screen_rows.h"

namespace kv::test {
namespace {

struct NameSearchRun {
    FlowRun run;
    std::optional<NameSearchEnd> end;
    std::vector<std::string> hits;  // the permit numbers listed, in the order of the file
};

// Runs the name search on the keys that answer the two names.
NameSearchRun nameSearchOn(const DataDir& dir, std::string_view keys,
                           const std::function<void()>& aroundScan = {},
                           ReplayOptions options = {}) {
    NameSearchRun result;
    result.run = runFlow(
        dir, keys,
        [&](Context& ctx) {
            ResultList results(ctx);
            if (aroundScan) aroundScan();
            result.end = nameSearch(ctx, results);
            if (aroundScan) aroundScan();
            for (std::int32_t n = 1; n <= results.hits(); ++n) {
                result.hits.push_back(results.read(n).permitNumber.str());
            }
        },
        {}, std::move(options));
    return result;
}

std::string names(std::string_view first, std::string_view last) {
    return std::string(first) + "<Enter>" + std::string(last) + "<Enter>";
}

// The name search screen for a normal range of 750: its title box in blue on white, the two
// names asked for in red on white, the way back on row 25.
const ExpectedScreen kNameSearchOf750{
    .text = R"(





                                   NAME SEARCH
     ╔════════════════════════════════════════════════════════════════════╗
     ║ NAME MUST MATCH EXACTLY, BUT YOU MAY USE A FIRST INITIAL WITHOUT A ║
     ║ PERIOD, OR PARTIAL NAMES IF YOU AREN'T SURE OF THE SPELLING. THE   ║
     ║ LAST  750  PERMITS WILL BE SEARCHED. SEARCH IS NOT CASE SENSITIVE. ║
     ║                                                                    ║
     ║                                                                    ║
     ║               OWNERS FIRST NAME                                    ║
     ║                                   ***************                  ║
     ║               OWNERS LAST NAME                                     ║
     ║                                   ***************                  ║
     ╚════════════════════════════════════════════════════════════════════╝







                    ENTER BOTH BLANK TO RETURN TO MAIN MENU
)",
    .roles = R"(












                     PPPPPPPPPPPPPPPPP.
                                         PPPPPPPPPPPPPPP.
                     PPPPPPPPPPPPPPPP.
                                         PPPPPPPPPPPPPPP.








                   KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK.
)",
    .cursor = {13, 42},
};

TEST(NameSearch, ShowsItsScreenWithTheNormalRangeSize) {
    ConfigValues config;
    config.normalRangeSize = "750";
    DataDir dir(config);
    const NameSearchRun search = nameSearchOn(dir, "<snap>");
    EXPECT_TRUE(showsScreen(search.run.screen(1), kNameSearchOf750));
}

TEST(NameSearch, BothBlankSearchesNothing) {
    DataDir dir;
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const NameSearchRun search = nameSearchOn(dir, names("", ""));
    EXPECT_EQ(search.end, NameSearchEnd::BothBlank);
    EXPECT_EQ(search.run.state.returnCode, 1);
    EXPECT_FALSE(search.run.hasWorkFile("~search.tmp"));
    // The name screen is still up: no " SEARCHING " indicator was shown.
    EXPECT_EQ(search.run.last().bytes(25, 20, 41), " ENTER BOTH BLANK TO RETURN TO MAIN MENU ");
}

TEST(NameSearch, ShowsSearchingWhileItScans) {
    DataDir dir;
    PermitFileImage().add(ownedBy(1000, "JOHN", "SMITH")).writeTo(dir, 1000);
    const NameSearchRun search = nameSearchOn(dir, names("", "smith"));
    EXPECT_EQ(search.end, NameSearchEnd::Searched);
    // The screen cleared in the red on white of the answers, the indicator blinking on row 25,
    // the cursor at the top.
    EXPECT_TRUE(
        showsScreen(search.run.last(), {.text = numberedRows({{25, line({{34, " SEARCHING "}})}}),
                                        .roles = numberedRows({{25, line({{34, "AAAAAAAAAAA."}})}}),
                                        .role = 'P',
                                        .cursor = {1, 1}}));
}

// Permits 1000 to 1010 with a variety of owners; highest 1010, normal range 500 reaches all.
TEST(NameSearch, MatchesTypedNamesAsPrefixesInAnyCase) {
    DataDir dir;
    PermitFileImage()
        .add(ownedBy(1001, "JOHN", "SMITH"))
        .add(ownedBy(1002, "Walter", "Smialek"))
        .add(ownedBy(1003, "JAMES", "SMYTHE"))
        .add(ownedBy(1004, "MARY", "ASMITH"))
        .add(ownedBy(1005, "JOHNNY", "JOHNSON"))
        .add(ownedBy(1006, "JR", "DOE"))
        .inSlot(1, PermitRecord::blank())  // permit 1000, deleted
        .writeTo(dir, 1010);
    const struct {
        std::string_view first;
        std::string_view last;
        std::vector<std::string> hits;
    } cases[] = {
        {"", "smi", {"01002", "01001"}},
        {"", "SMITH", {"01001"}},
        {"j", "", {"01006", "01005", "01003", "01001"}},
        {"J.", "", {}},  // a period is compared like any character
        {"JOHN", "JOHNS", {"01005"}},
        {"john", "smith", {"01001"}},
        {"", "SMITHSONIANWOODS", {}},  // longer than the field
        {"", "SMITH ", {"01001"}},     // the padding blank matches
        {"ANN", "SMITH", {}},
    };
    for (const auto& c : cases) {
        const NameSearchRun search = nameSearchOn(dir, names(c.first, c.last));
        EXPECT_EQ(search.hits, c.hits) << c.first << " / " << c.last;
    }
}

TEST(NameSearch, ReadsTheNormalRangeFromTheHighestPermitAndNoMore) {
    DataDir dir;
    // Every permit matches. The file reaches beyond the highest number (with slots that hold no
    // permit, which the start-up passes over), so that a read above it would count too.
    PermitFileImage image;
    for (std::int32_t n = 1000; n <= 2000; ++n) image.add(ownedBy(n, "ANN", "SMITH"));
    for (std::int32_t slot = 1002; slot <= 1011; ++slot) image.inSlot(slot, PermitRecord::blank());
    image.writeTo(dir, 2000);
    PosixFileIo host;
    TestFileIo recorded(host);
    ReplayOptions options;
    options.fileIo = &recorded;
    std::vector<std::size_t> counts;  // the operations before the scan and after it
    const NameSearchRun search = nameSearchOn(
        dir, names("ann", ""), [&] { counts.push_back(recorded.operations().size()); }, options);
    ASSERT_EQ(search.hits.size(), 501u);
    EXPECT_EQ(search.hits.front(), "02000");
    EXPECT_EQ(search.hits.back(), "01500");
    ASSERT_EQ(counts.size(), 2u);
    const std::vector<FileOperation> operations = recorded.operations();
    const auto scan = std::span(operations).subspan(counts[0], counts[1] - counts[0]);
    EXPECT_EQ(bytesTaken(scan, "BUILDING.DBF"), 501u * 512u) << "bytes of BUILDING.DBF taken";
}

TEST(NameSearch, ARangeReachingBelowTheFirstPermitEndsAtSlotOne) {
    DataDir dir;
    PermitFileImage()
        .add(ownedBy(1000, "ANN", "SMITH"))
        .add(ownedBy(1004, "ANN", "SMITH"))
        .writeTo(dir, 1004);
    const NameSearchRun search = nameSearchOn(dir, names("", "smith"));
    EXPECT_FALSE(search.run.returnedToMainLoop);
    EXPECT_EQ(search.hits, (std::vector<std::string>{"01004", "01000"}));
}

TEST(NameSearch, FindsNothingWhenNoPermitWasSaved) {
    DataDir dir;
    const NameSearchRun search = nameSearchOn(dir, names("", "smith"));
    EXPECT_EQ(search.end, NameSearchEnd::Searched);
    EXPECT_TRUE(search.hits.empty());
    EXPECT_FALSE(search.run.returnedToMainLoop);
}

}  // namespace
}  // namespace kv::test
