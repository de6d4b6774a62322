// LoadFile and SaveFile against reading and hex-decoding, and writing, the same bytes by hand,
// at sizes up to the largest the model holds; and the memory a load takes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/core/random_puzzle.h"
#include "bench/lib/bench_baseline.h"
#include "bench/lib/bench_files.h"
#include "core/crossword.h"

namespace {

// The puzzle file of size n, written once per run.
const std::string& PuzzlePath(std::int16_t n) {
    static std::string paths[4];
    std::string& path = paths[n == 25 ? 0 : n == 100 ? 1 : n == 300 ? 2 : 3];
    if (path.empty()) {
        path = BenchDir() + "/p" + std::to_string(n) + ".gdr";
        TCrossword p;
        BuildRandomPuzzle(p, n, static_cast<std::int16_t>(n / 5 + 3), {15, 0, 4, 2, 9, 11}, 0, 20);
        if (!p.SaveFile(path, 1)) std::abort();
    }
    return path;
}

int Nibble(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The baseline of a load: read the bytes and turn every row value into cells.
std::size_t ReadAndDecode(const std::string& path, std::vector<TCell>& cells) {
    const std::string text = ReadWholeFile(path);
    std::size_t count = 0;
    for (std::size_t at = text.find("\nRow"); at != std::string::npos; at = text.find("\nRow", at + 1)) {
        std::size_t digit = text.find('=', at) + 1;
        const std::size_t end = text.find('\r', digit);
        for (; digit + 8 <= end; digit += 8) {
            TCell cell = 0;
            for (int b = 0; b < 4; ++b)
                cell |= static_cast<TCell>(Nibble(text[digit + 2 * b]) << 4 | Nibble(text[digit + 2 * b + 1])) << (8 * b);
            if (count < cells.size()) cells[count] = cell;
            ++count;
        }
    }
    return count;
}

// The baseline of a save: the same bytes, written as the INI file's write-back does: to a new
// file beside the target, flushed to disk and renamed over it.
void WriteBytes(const std::string& path, const std::string& text) {
    const std::string temp = path + ".tmp";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    if (fsync(fd) != 0 || close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

// Opening a puzzle as Open does it: the close frees the puzzle before the new one loads, and
// both are timed.
void BM_LoadFile(benchmark::State& state) {
    const std::int16_t n = static_cast<std::int16_t>(state.range(0));
    const std::string& path = PuzzlePath(n);
    std::vector<TCell> cells(static_cast<std::size_t>((n + n / 5 + 3) * (n + n / 5 + 3)));
    TCrossword puzzle;
    if (!puzzle.LoadFile(path, lfGrid)) std::abort();
    AgainstBaseline(
        state, [] {},
        [&] {
            puzzle.Clear();
            benchmark::DoNotOptimize(puzzle.LoadFile(path, lfGrid));
        },
        [&] { benchmark::DoNotOptimize(ReadAndDecode(path, cells)); });
}

// The most a load holds at once, model included, against the file's size.
void BM_LoadMemory(benchmark::State& state) {
    const std::int16_t n = static_cast<std::int16_t>(state.range(0));
    const std::string& path = PuzzlePath(n);
    long long peak = 0;
    for (auto _ : state) {
        TCrossword puzzle;
        peak = PeakGrowth([&] { benchmark::DoNotOptimize(puzzle.LoadFile(path, lfGrid)); });
    }
    const double size = static_cast<double>(std::filesystem::file_size(path));
    state.counters["file MB"] = size / 1e6;
    state.counters["peak MB"] = static_cast<double>(peak) / 1e6;
    state.counters["memory/file"] = static_cast<double>(peak) / size;
}

// Saving to a new file.
void BM_SaveFile(benchmark::State& state) {
    const std::int16_t n = static_cast<std::int16_t>(state.range(0));
    const std::string text = ReadWholeFile(PuzzlePath(n));
    const std::string target = BenchDir() + "/save.gdr";
    const std::string baselineTarget = BenchDir() + "/baseline.gdr";
    TCrossword puzzle;
    if (!puzzle.LoadFile(PuzzlePath(n), lfGrid)) std::abort();
    AgainstBaseline(
        state,
        [&] {
            unlink(target.c_str());
            unlink(baselineTarget.c_str());
        },
        [&] { benchmark::DoNotOptimize(puzzle.SaveFile(target, 1)); },
        [&] { WriteBytes(baselineTarget, text); });
    if (ReadWholeFile(target) != text) std::abort();
}

// 830 makes a matrix of 999 x 999 with its clue bands: as large as the model holds.
BENCHMARK(BM_LoadFile)->Arg(25)->Arg(100)->Arg(300)->Arg(830)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveFile)->Arg(25)->Arg(100)->Arg(300)->Arg(830)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadMemory)->Arg(300)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
