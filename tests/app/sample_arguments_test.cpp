/*
 * Checks how the sample generator's arguments become SampleOptions. One table pairs accepted
 * argument lists with the values expected from parseSampleArguments, and the other holds lists
 * that must throw UsageError; shown joins a list for the failure messages.
 */
#include "app/sample/sample_arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace kv::sample {
namespace {

std::string shown(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += arg + " ";
    return text;
}

TEST(SampleArguments, TakesTheDirectoryAndTheOptions) {
    // The first row pins the defaults: 300 permits, seed 1, 06-15-2026 and first number 1000. The
    // others reach for limits: the largest 64-bit seed, a leap day, and 99990 with 10 permits,
    // whose last number is 99990 + 10 - 1 = 99999.
    const struct {
        std::vector<std::string> args;
        int permits;
        std::uint64_t seed;
        Date today;
        std::int32_t first;
    } cases[] = {
        {{"demo"}, 300, 1, {6, 15, 2026}, 1000},
        {{"demo", "--permits", "50", "--seed", "18446744073709551615", "--today", "02-29-2028",
          "--first-permit", "1"},
         50,
         18446744073709551615ULL,
         {2, 29, 2028},
         1},
        {{"--permits=20", "--seed=0", "demo", "--today=12-31-1999"}, 20, 0, {12, 31, 1999}, 1000},
        {{"demo", "--first-permit", "99990", "--permits", "10"}, 10, 1, {6, 15, 2026}, 99990},
    };
    for (const auto& c : cases) {
        const SampleOptions o = parseSampleArguments(c.args);
        EXPECT_EQ(o.directory, "demo") << shown(c.args);
        EXPECT_EQ(o.permits, c.permits) << shown(c.args);
        EXPECT_EQ(o.seed, c.seed) << shown(c.args);
        EXPECT_EQ(dateText(o.today), dateText(c.today)) << shown(c.args);
        EXPECT_EQ(o.firstPermitNumber, c.first) << shown(c.args);
    }
}

TEST(SampleArguments, RefusesWhatCannotBeASample) {
    // Several rows sit one step past an accepted value: the seed is one above the 64-bit maximum,
    // and 99991 with 10 permits would end at 100000, a six-digit number. An empty directory name
    // is refused like a missing one.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {""},
        {"a", "b"},
        {"--permits", "20"},
        {"demo", "--permits"},
        {"demo", "--permits", "0"},
        {"demo", "--permits", "1e3"},
        {"demo", "--permits", "100000"},
        {"demo", "--permits", "-5"},
        {"demo", "--seed", "-1"},
        {"demo", "--seed", "18446744073709551616"},
        {"demo", "--seed", ""},
        {"demo", "--today", "2026-06-15"},
        {"demo", "--today", "02-30-2026"},
        {"demo", "--today", "13-01-2026"},
        {"demo", "--first-permit", "0"},
        {"demo", "--first-permit", "99991", "--permits", "10"},
        {"demo", "--frobnicate"},
        {"demo", "-p"},
    };
    for (const auto& args : cases) {
        EXPECT_THROW(parseSampleArguments(args), UsageError) << shown(args);
    }
}

}  // namespace
}  // namespace kv::sample
