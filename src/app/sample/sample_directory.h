#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/file_io.h"

// A complete data directory of made-up permits, the same bytes for the same options on every
// machine: KIVARO61.cfg pointing at the directory, the installation texts, BUILDING.DBF,
// HINUM.SAV, the inspector list, the permits' inspection history files, the call list
// INSPCALL.FIL and the schedule file.
namespace kv::sample {

// The day the sample's history runs up to unless another is given.
inline constexpr Date kDefaultToday{6, 15, 2026};

struct SampleOptions {
    std::filesystem::path directory;
    int permits = 300;  // slots written, numbered from the first up; one in 50 is deleted
    std::uint64_t seed = 1;
    Date today = kDefaultToday;
    std::int32_t firstPermitNumber = 1000;  // configuration item 1, the first permit's number
};

// A directory that cannot be made into a sample: it already holds data, or its path cannot
// stand in the configuration file.
struct SampleError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The permit numbers from the first up end at 99999 or below.
bool permitNumbersFit(const SampleOptions& options);

// Creates the directory when it is missing. Refuses (SampleError) one that already holds any of
// the files the sample writes, so that no data is overwritten, and options whose permits do
// not fit or whose today is not a calendar date.
void writeSampleDirectory(FileIo& io, const SampleOptions& options);

}  // namespace kv::sample
