/*
 * Looks up the effective user's login name and the terminal on standard input, each with a
 * fallback value instead of an error.
 */
#include "platform/user_identity.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace kv {

std::string loginName() {
    const uid_t uid = ::geteuid();
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf() may give -1; 1024 is then only a first size, as the loop doubles the buffer while
    // the entry does not fit.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    // The name points into buffer, so it is copied out here.
    if (found && found->pw_name && *found->pw_name) return found->pw_name;
    return std::to_string(uid);
}

std::string terminalName() {
    char name[256];
    if (::ttyname_r(STDIN_FILENO, name, sizeof name) != 0) return "";
    std::string_view text(name);
    constexpr std::string_view kDevices = "/dev/";
    if (text.starts_with(kDevices)) text.remove_prefix(kDevices.size());
    return std::string(text);
}

UserIdentity currentUser() {
    return {loginName(), terminalName()};
}

}  // namespace kv
