#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "app/replay/snapshot.h"

// Checks of what a screen shows, as assertion results that name every place that differs and
// the whole row it stands in.
namespace kv::test {

struct ShownText {
    int row;
    int column;
    std::string_view text;  // code page 437 bytes
};

// Every text at its place.
::testing::AssertionResult shows(const ScreenSnapshot& screen,
                                 std::initializer_list<ShownText> expected);

}  // namespace kv::test
