// Reading the permit file slot by slot, as the searches and reports walk it: one 512-byte read
// per permit through the DOS-name layer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "records/permit_file.h"

namespace {

void ScanPermitFile(benchmark::State& state) {
    const auto permits = static_cast<std::int32_t>(state.range(0));
    std::string dir = (std::filesystem::temp_directory_path() / "kivaro61-bench-XXXXXX").string();
    if (::mkdtemp(dir.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    kv::FileSystem files(dir, kv::DriveMap{});
    kv::PermitFile file(files, "BUILDING.DBF");
    file.open();
    kv::PermitRecord record = kv::PermitRecord::blank();
    for (std::int32_t slot = 1; slot <= permits; ++slot) file.write(slot, record);

    for (auto _ : state) {
        std::int64_t inUse = 0;
        for (std::int32_t slot = 1; slot <= permits; ++slot) {
            inUse += file.read(slot).permitNumber.front() != ' ';
        }
        benchmark::DoNotOptimize(inUse);
    }
    state.SetItemsProcessed(state.iterations() * permits);
    std::filesystem::remove_all(dir);
}
BENCHMARK(ScanPermitFile)->Arg(1000)->Arg(10000);

}  // namespace
