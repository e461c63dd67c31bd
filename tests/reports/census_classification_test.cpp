#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixture.h"

// Which line the census pass lists a permit under, by its census code, as the listing work file
// shows it while the pass waits to print.
namespace kv::test {
namespace {

struct Case {
    const char* code;
    int line;  // 999: unclassified
};

constexpr Case kCases[] = {
    {"101101", 101}, {"101001", 101}, {"1011", 101},    // no unit digits
    {"3191  ", 319}, {"3190  ", 999},                   // churches are private only
    {"101201", 999}, {"101 01", 999}, {"101", 999},     // no ownership digit
    {"649099", 649}, {"100000", 100}, {"438123", 438},  //
    {"      ", 999}, {"102", 999},    {" 101 1", 999},  // blank, short, shifted
    {"108101", 999}, {"999101", 999}, {"ABC   ", 999},  // lines the form does not have
};

TEST(CensusClassification, EachCodeLandsOnItsLineOrAmongTheUnclassified) {
    DataDir dir;
    std::vector<PermitRecord> permits;
    int number = 1001;
    for (const Case& c : kCases) permits.push_back(permit(number++, c.code, "1000"));
    storeIssued(dir, number - 1, permits);
    std::string listing;
    replay(dir, censusKeys("12-01-2026", "12-31-2026") + "<snap>", {},
           [&](const ScreenSnapshot& snap) {
               if (snap.number == 1) listing = dir.read(std::string(kWorkFolder) + "/~dump.tmp");
           });

    const std::vector<std::string> listed = lines(listing);
    ASSERT_EQ(listed.size(), std::size(kCases));
    for (std::size_t i = 0; i < listed.size(); ++i) {
        // Scan order: the highest permit, the last case, first.
        const Case& c = kCases[std::size(kCases) - 1 - i];
        EXPECT_EQ(listed[i].substr(14), N(c.line) + std::string(CRLF)) << "code '" << c.code << "'";
    }
}

}  // namespace
}  // namespace kv::test
