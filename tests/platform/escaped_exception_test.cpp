/*
 * Checks the text made for an exception caught by a catch-all: type and message for standard
 * exceptions, the code for a Failure, the type name alone for the rest.
 */
#include "platform/escaped_exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/failure.h"

namespace kv::test {
namespace {

struct UnlistedEnd {};

std::string whatEscaped(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        // It takes no argument, so it must be called inside the handler, while the exception is
        // still the current one.
        return escapedException();
    }
    return "nothing";
}

TEST(EscapedException, SaysWhatItIs) {
    const struct {
        std::function<void()> body;
        std::string said;
    } cases[] = {
        {[] { throw std::runtime_error("disk gone"); }, "std::runtime_error: disk gone"},
        {[] { throw std::out_of_range("slot 0"); }, "std::out_of_range: slot 0"},
        {[] { throw Failure{61}; }, "failure 61"},
        {[] { throw UnlistedEnd{}; }, "kv::test::(anonymous namespace)::UnlistedEnd"},
        {[] { throw 42; }, "int"},
    };
    for (const auto& c : cases) EXPECT_EQ(whatEscaped(c.body), c.said);
}

}  // namespace
}  // namespace kv::test
