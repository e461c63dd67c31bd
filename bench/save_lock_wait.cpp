// How long a save of a new permit waits for the permit-number lock while other terminals work
// on the same data directory: the probe takes the lock as the save does (exclusive, waiting),
// lets it go at once, and does so again every few milliseconds; it prints the median and the
// 99th percentile of the waits, and the longest.
// Usage: save_lock_wait DATA_DIRECTORY SAMPLES
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>
#include <vector>

#include "journal/lock_map.h"
#include "journal/named_locks.h"
#include "platform/posix_file_io.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: save_lock_wait DATA_DIRECTORY SAMPLES\n";
        return 2;
    }
    const long samples = std::strtol(argv[2], nullptr, 10);
    if (samples < 1) {
        std::cerr << "save_lock_wait: SAMPLES must be 1 or more\n";
        return 2;
    }
    kv::PosixFileIo io;
    kv::NamedLocks locks(io, std::filesystem::path(argv[1]) / kv::kLockFileName);
    std::vector<double> waits;  // milliseconds
    for (long n = 0; n < samples; ++n) {
        const auto start = std::chrono::steady_clock::now();
        locks.take(kv::permitNumberLock(), kv::LockKind::Exclusive, kv::LockWait::Wait);
        const auto taken = std::chrono::steady_clock::now();
        locks.release(kv::permitNumberLock());
        waits.push_back(std::chrono::duration<double, std::milli>(taken - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    std::sort(waits.begin(), waits.end());
    const auto at = [&](double part) {
        return waits[std::min(waits.size() - 1,
                              static_cast<std::size_t>(part * static_cast<double>(waits.size())))];
    };
    std::cout << "save lock wait over " << waits.size() << " saves: median " << at(0.5)
              << " ms, 99th percentile " << at(0.99) << " ms, longest " << waits.back() << " ms\n";
    return 0;
}
