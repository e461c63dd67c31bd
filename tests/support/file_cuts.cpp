#include "support/file_cuts.h"

#include <cerrno>

namespace kv::test {

void armCut(TestFileIo& io, Cut cut, std::uint64_t at) {
    switch (cut) {
        case Cut::Kill:
            return io.killAt(at);
        case Cut::PowerLoss:
            return io.powerLossAt(at);
        case Cut::TornPowerLoss:
            return io.powerLossAt(at, 0.5);
        case Cut::IoError:
            return io.failAt(at, EIO);
    }
}

}  // namespace kv::test
