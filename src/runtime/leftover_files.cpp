#include "runtime/leftover_files.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/text.h"
#include "journal/lock_set.h"
#include "platform/failure.h"

namespace kv {
namespace {

constexpr std::string_view kLeftoverStart = "~";
constexpr std::string_view kLeftoverEnd = ".new";

// The file a replace was writing into name ("~HINUM.SAV.new" -> "HINUM.SAV"); empty for a name
// that is none of these.
std::optional<std::string> replacedFile(std::string_view name) {
    if (name.size() <= kLeftoverStart.size() + kLeftoverEnd.size() ||
        !name.starts_with(kLeftoverStart) ||
        !sameIgnoringCase(name.substr(name.size() - kLeftoverEnd.size()), kLeftoverEnd)) {
        return std::nullopt;
    }
    return std::string(name.substr(kLeftoverStart.size(),
                                   name.size() - kLeftoverStart.size() - kLeftoverEnd.size()));
}

// A leftover another terminal removed meanwhile is no failure.
void removeLeftover(FileSystem& files, const std::string& dosName) {
    try {
        files.remove(dosName);
    } catch (const Failure& failure) {
        if (failure.code != failure::kFileNotFound) throw;
    }
}

}  // namespace

void removeReplaceLeftovers(Context& ctx) {
    FileSystem& files = ctx.files();
    NamedLocks& locks = ctx.terminal.locks();
    std::optional<bool> alone;  // asked at the first leftover without a lock
    for (const std::string& name : files.io().list(ctx.terminal.directory())) {
        const std::optional<std::string> target = replacedFile(name);
        if (!target) continue;
        const std::string dosName = ctx.state.dataFile(name);
        const std::optional<FileStatus> status = files.status(dosName);
        if (!status || status->kind != FileKind::File) continue;
        if (const std::optional<NamedLock> lock = replaceLock(*target)) {
            const std::optional<LockSet> held = LockSet::tryTake(locks, {*lock});
            if (held) removeLeftover(files, dosName);
            continue;
        }
        if (!alone) alone = otherTerminals(locks) == 0;
        if (*alone) removeLeftover(files, dosName);
    }
}

}  // namespace kv
