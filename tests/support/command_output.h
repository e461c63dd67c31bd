#pragma once

#include <string>

// Commands run by the tests through the shell, with command lines built from the tests' own
// paths.
namespace kv::test {

// The command line run without the KIVARO61_ settings of whoever runs the tests: the programs
// read their drive map and printer from the environment.
std::string withOwnSettings(const std::string& command);

// What the command, run as withOwnSettings says, writes to its standard output.
std::string commandOutput(const std::string& command);

}  // namespace kv::test
