// Benchmark: loading a 300 x 300 puzzle file with TvxIniFile and decoding every grid row,
// against reading the bytes and decoding them with a plain loop, and against inih.
#include <benchmark/benchmark.h>
#include <ini.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/lib/bench_files.h"
#include "lib/ini_file.h"

namespace {

constexpr int kRows = 300;
constexpr int kRowBytes = 1200;  // 300 cells of 4 bytes

// The puzzle-like file, written once per run and removed at exit.
class PuzzleFile {
public:
    PuzzleFile() : path(BenchDir() + "/puzzle.gdr") {
        std::mt19937 random(42);
        std::string text = "[Main]\r\ntype=1\r\nrows=320\r\ncols=320\r\nfixedRows=20\r\nfixedCols=20\r\n";
        text += "[Colour]\r\ncount=2\r\nColour0=7\r\nColour1=0\r\n[Grid]\r\n";
        static const char digits[] = "0123456789abcdef";
        for (int r = 0; r < kRows; ++r) {
            text += "Row" + std::to_string(r) + "=";
            for (int i = 0; i < 2 * kRowBytes; ++i) text += digits[random() & 15];
            text += "\r\n";
        }
        WriteWholeFile(path, text);
    }

    std::string path;
};

const PuzzleFile& File() {
    static const PuzzleFile file;
    return file;
}

const std::vector<std::string>& RowKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int r = 0; r < kRows; ++r) k.push_back("Row" + std::to_string(r));
        return k;
    }();
    return keys;
}

// A digit table keeps the baseline free of branches, so that it is the least work possible.
struct DigitTable {
    unsigned char value[256] = {};
    DigitTable() {
        for (int c = 0; c < 10; ++c) value['0' + c] = static_cast<unsigned char>(c);
        for (int c = 0; c < 6; ++c) value['a' + c] = value['A' + c] = static_cast<unsigned char>(10 + c);
    }
};
const DigitTable kDigits;

void DecodeHex(const char* text, std::size_t digits, unsigned char* out) {
    const unsigned char* in = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t i = 0; i + 1 < digits; i += 2)
        out[i / 2] = static_cast<unsigned char>(kDigits.value[in[i]] << 4 | kDigits.value[in[i + 1]]);
}

// The class under test: load, read every row, release.
void LoadWithIniFile(unsigned char (*grid)[kRowBytes]) {
    TvxIniFile ini(File().path);
    const std::string section = "Grid";
    for (int r = 0; r < kRows; ++r) ini.GetBinary(section, RowKeys()[r], grid[r], kRowBytes);
    ini.Release();
}

// Baseline: the same bytes read at once and decoded with a plain loop.
void LoadWithPlainLoop(unsigned char (*grid)[kRowBytes]) {
    const std::vector<char> bytes = ReadWholeFile(File().path);
    const char* at = bytes.data();
    const char* end = at + bytes.size();
    int row = 0;
    while (at < end) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char* stop = feed ? feed : end;
        if (stop - at > 3 && std::memcmp(at, "Row", 3) == 0 && row < kRows) {
            const char* equals = static_cast<const char*>(std::memchr(at, '=', static_cast<std::size_t>(stop - at)));
            if (equals) DecodeHex(equals + 1, 2 * kRowBytes, grid[row++]);
        }
        at = stop + 1;
    }
}

// Peer: inih hands over each value; the handler decodes the rows.
struct InihTarget {
    unsigned char (*grid)[kRowBytes];
};

int InihHandler(void* user, const char* section, const char* name, const char* value) {
    if (std::strcmp(section, "Grid") != 0 || std::strncmp(name, "Row", 3) != 0) return 1;
    const int row = std::atoi(name + 3);
    if (row < 0 || row >= kRows) return 1;
    const std::size_t digits = std::strlen(value);
    DecodeHex(value, digits < 2 * kRowBytes ? digits : 2 * kRowBytes, static_cast<InihTarget*>(user)->grid[row]);
    return 1;
}

void LoadWithInih(unsigned char (*grid)[kRowBytes]) {
    InihTarget target{grid};
    ini_parse(File().path.c_str(), InihHandler, &target);
}

unsigned char (*Grid())[kRowBytes] {
    static unsigned char grid[kRows][kRowBytes];
    return grid;
}

template <void (*Load)(unsigned char (*)[kRowBytes])>
void BM_Load(benchmark::State& state) {
    for (auto _ : state) {
        Load(Grid());
        benchmark::DoNotOptimize(Grid()[kRows - 1][kRowBytes - 1]);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(File().path)));
}

BENCHMARK_TEMPLATE(BM_Load, LoadWithIniFile)->Name("IniFile");
BENCHMARK_TEMPLATE(BM_Load, LoadWithPlainLoop)->Name("PlainLoop");
BENCHMARK_TEMPLATE(BM_Load, LoadWithInih)->Name("Inih");

double Seconds(void (*load)(unsigned char (*)[kRowBytes])) {
    const auto start = std::chrono::steady_clock::now();
    load(Grid());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The figures that count: the three loads interleaved in every iteration, so that a noisy
// machine slows them alike. IniFile/PlainLoop should stay below 4, IniFile/Inih below 1.
void BM_Ratios(benchmark::State& state) {
    double ini = 0, plain = 0, inih = 0;
    for (auto _ : state) {
        ini += Seconds(LoadWithIniFile);
        plain += Seconds(LoadWithPlainLoop);
        inih += Seconds(LoadWithInih);
    }
    state.counters["IniFile/PlainLoop"] = ini / plain;
    state.counters["IniFile/Inih"] = ini / inih;
}
BENCHMARK(BM_Ratios)->Name("Ratios")->MinTime(2.0);

}  // namespace
