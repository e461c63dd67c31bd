#include "support/ordinary_user.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace kv::test {
namespace {

constexpr uid_t kNobody = 65534;

}  // namespace

void becomeAnOrdinaryUser() {
    if (::geteuid() != 0) return;
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) std::_Exit(2);
}

void openToEveryone(const DataDir& dir) {
    namespace fs = std::filesystem;
    fs::permissions(dir.path().parent_path(),
                    fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(dir.path(), fs::perms::all);
}

}  // namespace kv::test
