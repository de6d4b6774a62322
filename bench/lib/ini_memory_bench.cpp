// Benchmark: the memory TvxIniFile takes for a 100 MB file of short lines, loaded and looked
// up in (which builds the index), as a multiple of the file's size; the goal is at most 4.
// A file of nothing but line feeds shows the worst case: a record per byte.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/lib/bench_files.h"
#include "lib/ini_file.h"

namespace {

constexpr std::size_t kFileBytes = std::size_t{100} << 20;

// Keys of eight characters with values of up to seven digits, in sections of 1000 keys: lines
// of 14 to 17 bytes, short for an INI file.
const std::string& ShortLinesPath() {
    static const std::string path = [] {
        const std::string p = BenchDir() + "/short.ini";
        std::string text;
        text.reserve(kFileBytes + 64);
        char line[64];
        for (int i = 0; text.size() < kFileBytes; ++i) {
            if (i % 1000 == 0) text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "[S%d]\r\n", i / 1000)));
            text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "key%05d=%d\r\n", i % 100000, i)));
        }
        WriteWholeFile(p, text);
        return p;
    }();
    return path;
}

const std::string& BlankLinesPath() {
    static const std::string path = [] {
        const std::string p = BenchDir() + "/blank.ini";
        WriteWholeFile(p, "[S]\n" + std::string(kFileBytes, '\n') + "k=v\n");
        return p;
    }();
    return path;
}

void MemoryOfLoading(benchmark::State& state, const std::string& path) {
    const double size = static_cast<double>(std::filesystem::file_size(path));
    long long peak = 0;
    for (auto _ : state) {
        peak = PeakGrowth([&] {
            TvxIniFile ini(path);
            benchmark::DoNotOptimize(ini.GetInt("S7", "missing", 0));
            ini.Release();
        });
    }
    state.counters["file MB"] = size / 1e6;
    state.counters["peak MB"] = static_cast<double>(peak) / 1e6;
    state.counters["memory/file"] = static_cast<double>(peak) / size;
}

void BM_ShortLinesMemory(benchmark::State& state) { MemoryOfLoading(state, ShortLinesPath()); }
BENCHMARK(BM_ShortLinesMemory)->Name("ShortLinesMemory")->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_BlankLinesMemory(benchmark::State& state) { MemoryOfLoading(state, BlankLinesPath()); }
BENCHMARK(BM_BlankLinesMemory)->Name("BlankLinesMemory")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
