/*
 * Steps a 64-bit state once for each draw and reduces the result to the range asked for.
 */
#include "app/sample/sample_random.h"

namespace kv::sample {

std::uint64_t SampleRandom::next() {
    // SplitMix64 as published by Steele, Lea and Flood (2014).
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int SampleRandom::between(int low, int high) {
    // Widened before subtracting, so that a range wider than int cannot overflow; 1 to 100 gives
    // 100.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

}  // namespace kv::sample
