/*
 * Prefixes a command with an unset, runs it through popen and collects its output.
 */
#include "support/command_output.h"

#include <cstdio>
#include <memory>

namespace kv::test {

std::string withOwnSettings(const std::string& command) {
    // The sed keeps names only: KIVARO61_X=1 adds KIVARO61_X to the unset.
    return "unset $(env | sed -n 's/^\\(KIVARO61_[A-Z_]*\\)=.*/\\1/p'); " + command;
}

std::string commandOutput(const std::string& command) {
    std::string out;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(withOwnSettings(command).c_str(), "r"),
                                                     pclose);
    // A failed popen gives the same empty string as a silent command.
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) {
        out.append(buffer, n);
    }
    return out;
}

}  // namespace kv::test
