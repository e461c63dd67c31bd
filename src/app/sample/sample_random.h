#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kv::sample {

// The generator's own random numbers (SplitMix64), so that one seed gives the same files with
// every compiler and standard library: the std:: distributions and std::shuffle are allowed to
// differ between them.
class SampleRandom {
  public:
    explicit SampleRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // A whole number from low to high, both included (low <= high). The slight bias of taking
    // a remainder does not matter for sample data.
    int between(int low, int high);
    // True in about percent cases out of a hundred.
    bool chance(int percent) { return between(1, 100) <= percent; }
    // One of the items (not empty).
    template <typename Items>
    const auto& pick(const Items& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(std::size(items)) - 1))];
    }
    // The items in a random order (Fisher-Yates).
    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::swap(items[i - 1], items[static_cast<std::size_t>(between(0, int(i) - 1))]);
        }
    }

  private:
    std::uint64_t state_;
};

}  // namespace kv::sample
