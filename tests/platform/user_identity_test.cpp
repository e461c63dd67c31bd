/*
 * Checks the login name against what the id command prints, and the terminal name from inside a
 * child process whose standard input can be replaced without disturbing the test's own.
 */
#include "platform/user_identity.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "support/command_output.h"
#include "support/other_process.h"

namespace kv {
namespace {

TEST(UserIdentity, TheLoginNameIsTheUsersAsTheSystemNamesIt) {
    EXPECT_EQ(loginName() + "\n", test::commandOutput("id -un"));
}

TEST(UserIdentity, TheTerminalIsTheOneAtTheStandardInput) {
    // A pseudo-terminal at the input of a child process, as a terminal at a clerk's.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    // Copied into a string at once, since ptsname returns a buffer that a later call may
    // overwrite.
    const std::string slave = ::ptsname(master);
    std::string told;
    test::OtherProcess child([&](test::OtherProcess& self) {
        const int terminal = ::open(slave.c_str(), O_RDWR | O_NOCTTY);
        ::dup2(terminal, STDIN_FILENO);
        for (char c : terminalName() + "\n") self.tell(c);
        // The null device is no terminal, so the name is empty and just the line end is told.
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, STDIN_FILENO);
        for (char c : terminalName() + "\n") self.tell(c);
    });
    for (char c = child.heard(); c != '\0'; c = child.heard()) told.push_back(c);
    EXPECT_EQ(child.wait(), 0);
    ::close(master);
    // Dropping 5 characters removes "/dev/": "/dev/pts/3" is told as "pts/3". The second line end
    // belongs to the empty name.
    EXPECT_EQ(told, slave.substr(5) + "\n\n");
}

}  // namespace
}  // namespace kv
