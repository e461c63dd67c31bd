/*
 * Keeps a second terminal's open of the lock file and its presence in a data directory from the
 * constructor until end() or destruction.
 */
#include "support/other_terminal.h"

namespace kv::test {

OtherTerminal::OtherTerminal(const std::filesystem::path& dir) : dir_(dir) {
    locks_.emplace(io_, dir / kLockFileName);
    presence_.emplace(io_, *locks_, dir);
    number_ = presence_->number();
}

std::filesystem::path OtherTerminal::folder() const {
    return dir_ / terminalFolder(number_);
}

void OtherTerminal::end() {
    // The presence was built on *locks_, so it has to go first.
    presence_.reset();
    locks_.reset();
}

int terminalsIn(const std::filesystem::path& dir) {
    PosixFileIo io;
    NamedLocks locks(io, dir / kLockFileName);
    return otherTerminals(locks);
}

}  // namespace kv::test
