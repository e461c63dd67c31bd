#pragma once

#include <cstdint>

#include "platform/headless/test_file_io.h"

// The ways a crash test cuts a file operation short, as the test FileIo stops or fails it.
namespace kv::test {

enum class Cut { Kill, PowerLoss, TornPowerLoss, IoError };

struct CutCase {
    Cut cut;
    const char* name;
};
inline constexpr CutCase kCuts[] = {
    {Cut::Kill, "a kill"},
    {Cut::PowerLoss, "a power loss"},
    {Cut::TornPowerLoss, "a power loss tearing what was not flushed"},
    {Cut::IoError, "an I/O error"},
};

// Arms io to cut its operation number at so.
void armCut(TestFileIo& io, Cut cut, std::uint64_t at);

}  // namespace kv::test
