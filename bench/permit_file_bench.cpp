// Walking BUILDING.DBF as the searches and reports do (every slot, from the highest down)
// against reading the same file once from start to end, as `cat FILE > /dev/null` does. The
// ratio of the two is printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/permit_numbers.h"
#include "generated_permit_file.h"
#include "platform/files.h"
#include "platform/posix_file_io.h"
#include "records/permit_file.h"

namespace {

constexpr std::int32_t kPermits = 99999;

const kv::bench::GeneratedPermitFile& permitFile() {
    static const kv::bench::GeneratedPermitFile file(kPermits);
    return file;
}

void SequentialRead(benchmark::State& state) {
    const std::string path = permitFile().path().string();
    std::array<char, std::size_t{128} * 1024> buffer;  // what cat reads at a time
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t total = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) {
            total += static_cast<std::size_t>(n);
        }
        ::close(fd);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * kPermits * 512);
}
BENCHMARK(SequentialRead)->Unit(benchmark::kMillisecond);

// The scans' own reads, as the census pass takes them: every slot looked at in the scan's
// block, its in-use mark and issue date, none visited.
void ScanEverySlot(benchmark::State& state) {
    kv::PosixFileIo io;
    kv::FileSystem files(io, permitFile().directory(), kv::DriveMap{});
    for (auto _ : state) {
        kv::PermitFile file(files, std::string(kv::kPermitFile));
        file.open();
        std::int32_t hits = 0;
        file.lookDown(kPermits, 1, [&hits](std::int32_t, const kv::PermitRecord& record) {
            hits += kv::bench::inUse(record) && record.dateIssued.view().ends_with("2025");
        });
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * kPermits * 512);
    state.SetItemsProcessed(state.iterations() * kPermits);
}
BENCHMARK(ScanEverySlot)->Unit(benchmark::kMillisecond);

// The ways of reading the file that the scan could take, each from the end of the file down, a
// shared lock of each block held while it is read, every record's in-use mark and issue date
// looked at: read into an aligned buffer a block at a time (the argument: the block in KiB), and
// looked at in place in a memory map of the whole file populated at once (the argument: the
// block each lock covers, in KiB), or in a map of each block on its own. The scan's own reads
// are ScanEverySlot's.
void lockBlock(int fd, off_t offset, off_t length, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = length;
    ::fcntl(fd, F_OFD_SETLKW, &range);
}

std::int32_t issuedIn2025(const char* records, std::size_t bytes) {
    std::int32_t hits = 0;
    for (std::size_t at = 0; at + kv::kPermitRecordSize <= bytes; at += kv::kPermitRecordSize) {
        const auto& record = *reinterpret_cast<const kv::PermitRecord*>(records + at);
        hits += kv::bench::inUse(record) && record.dateIssued.view().ends_with("2025");
    }
    return hits;
}

// Each block from the end of the file down: visit(offset, length) under the block's lock.
template <class Visit>
void blocksDown(int fd, std::size_t size, std::size_t block, Visit visit) {
    for (std::size_t top = size; top > 0;) {
        const std::size_t first = (top - 1) / block * block;
        lockBlock(fd, static_cast<off_t>(first), static_cast<off_t>(top - first), F_RDLCK);
        visit(first, top - first);
        lockBlock(fd, static_cast<off_t>(first), static_cast<off_t>(top - first), F_UNLCK);
        top = first;
    }
}

void ReadBlocks(benchmark::State& state) {
    const std::string path = permitFile().path().string();
    const auto block = static_cast<std::size_t>(state.range(0)) * 1024;
    char* const buffer = static_cast<char*>(std::aligned_alloc(4096, block));
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
        std::int32_t hits = 0;
        blocksDown(fd, size, block, [&](std::size_t offset, std::size_t length) {
            const ssize_t got = ::pread(fd, buffer, length, static_cast<off_t>(offset));
            hits += issuedIn2025(buffer, static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        });
        ::close(fd);
        benchmark::DoNotOptimize(hits);
    }
    std::free(buffer);
    state.SetBytesProcessed(state.iterations() * kPermits * 512);
}
BENCHMARK(ReadBlocks)->Arg(128)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

void MapWhole(benchmark::State& state) {
    const std::string path = permitFile().path().string();
    const auto block = static_cast<std::size_t>(state.range(0)) * 1024;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
        void* const map = ::mmap(nullptr, size, PROT_READ, MAP_SHARED | MAP_POPULATE, fd, 0);
        ::madvise(map, size, MADV_SEQUENTIAL);
        const char* const bytes = static_cast<const char*>(map);
        std::int32_t hits = 0;
        blocksDown(fd, size, block, [&](std::size_t offset, std::size_t length) {
            hits += issuedIn2025(bytes + offset, length);
        });
        ::munmap(map, size);
        ::close(fd);
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * kPermits * 512);
}
BENCHMARK(MapWhole)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

// Each block mapped on its own, populated, under its lock, and let go before the next: the
// argument is the block in KiB.
void MapBlocks(benchmark::State& state) {
    const std::string path = permitFile().path().string();
    const auto block = static_cast<std::size_t>(state.range(0)) * 1024;
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        const auto size = static_cast<std::size_t>(::lseek(fd, 0, SEEK_END));
        std::int32_t hits = 0;
        blocksDown(fd, size, block, [&](std::size_t offset, std::size_t length) {
            void* const map = ::mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, fd,
                                     static_cast<off_t>(offset));
            hits += issuedIn2025(static_cast<const char*>(map), length);
            ::munmap(map, length);
        });
        ::close(fd);
        benchmark::DoNotOptimize(hits);
    }
    state.SetBytesProcessed(state.iterations() * kPermits * 512);
}
BENCHMARK(MapBlocks)->Arg(256)->Arg(512)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

// A history file read through a configured data path whose case differs from the disk's, as
// the inspection reports read one per permit: with the directories on the way remembered for
// the step (0), and looked up afresh for every file (1), as when all files are closed between.
void ReadThroughTheDataPath(benchmark::State& state) {
    const kv::bench::GeneratedPermitFile drive(0);
    const std::filesystem::path history =
        drive.directory() / "Home" / "Clerk" / "Permits" / "inspect.fil";
    std::filesystem::create_directories(history);
    for (int n = 1; n <= 50; ++n) std::ofstream(history / kv::fiveDigits(n)) << "\"line\"\r\n";
    kv::DriveMap drives;
    drives.map('C', drive.directory());
    kv::PosixFileIo io;
    kv::FileSystem files(io, "/", drives);
    const bool afresh = state.range(0) == 1;
    int n = 0;
    for (auto _ : state) {
        if (afresh) files.closeAll();
        n = n % 50 + 1;
        benchmark::DoNotOptimize(
            files.readAll("C:\\HOME\\CLERK\\PERMITS\\INSPECT.FIL\\" + kv::fiveDigits(n)));
    }
}
BENCHMARK(ReadThroughTheDataPath)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Shows every run as usual and keeps the time of each benchmark for the ratio: the median of
// its repetitions (the one Google Benchmark reports, when it reports only aggregates).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration) {
                times_[name].push_back(run.GetAdjustedRealTime());
            } else if (run.aggregate_name == "median") {
                medians_[name] = run.GetAdjustedRealTime();
            }
        }
    }
    double median(const std::string& name) {
        if (const auto reported = medians_.find(name); reported != medians_.end()) {
            return reported->second;
        }
        std::vector<double>& times = times_[name];
        if (times.empty()) return 0;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

  private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double sequential = reporter.median("SequentialRead");
    const double scan = reporter.median("ScanEverySlot");
    if (sequential > 0 && scan > 0) {
        std::printf("scan of %d slots / sequential read of the same file: %.2f\n", kPermits,
                    scan / sequential);
    }
    benchmark::Shutdown();
    return 0;
}
