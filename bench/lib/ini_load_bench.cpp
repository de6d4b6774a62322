// Benchmark: loading a 300 x 300 puzzle file with TvxIniFile and decoding every grid row,
// against reading the bytes and decoding them with a plain loop, and against two peers: inih
// and Qt's QSettings. Every way must decode the same grid.
#include <benchmark/benchmark.h>
#include <ini.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QSettings>
#include <QString>

#include <algorithm>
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
    for (int r = 0; r < kRows; ++r) ini.GetBinary(section, RowKeys<kRows>()[r], grid[r], kRowBytes);
    ini.Release();
}

// Baseline: the same bytes read at once and decoded with a plain loop.
void LoadWithPlainLoop(unsigned char (*grid)[kRowBytes]) {
    const std::string bytes = ReadWholeFile(File().path);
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
    // Debian's inih cuts lines at 200 bytes unless told otherwise; a row is 2400 digits.
    ini_max_line = 1 << 16;
    InihTarget target{grid};
    ini_parse(File().path.c_str(), InihHandler, &target);
}

// Peer: QSettings keeps files it has read and reads them again only when their time stamp or
// size changed, so every load is preceded by a new time stamp (outside the timing).
void TouchFile() {
    static long second = 1;
    const struct timespec times[2] = {{second, 0}, {second, 0}};
    ++second;
    if (::utimensat(AT_FDCWD, File().path.c_str(), times, 0) != 0) std::abort();
}

void LoadWithQSettings(unsigned char (*grid)[kRowBytes]) {
    QSettings settings(QString::fromStdString(File().path), QSettings::IniFormat);
    settings.beginGroup("Grid");
    for (int r = 0; r < kRows; ++r) {
        const QByteArray value = settings.value(QString::fromStdString(RowKeys<kRows>()[r])).toString().toLatin1();
        DecodeHex(value.constData(), std::min<std::size_t>(static_cast<std::size_t>(value.size()), 2 * kRowBytes),
                  grid[r]);
    }
}

unsigned char (*Grid())[kRowBytes] {
    static unsigned char grid[kRows][kRowBytes];
    return grid;
}

// Whether load decodes the grid the class under test decodes; checked before any timing.
bool SameGrid(void (*load)(unsigned char (*)[kRowBytes])) {
    static unsigned char expected[kRows][kRowBytes];
    static unsigned char got[kRows][kRowBytes];
    std::memset(expected, 0, sizeof expected);
    std::memset(got, 0xAA, sizeof got);
    LoadWithIniFile(expected);
    TouchFile();
    load(got);
    return std::memcmp(expected, got, sizeof got) == 0;
}

template <void (*Load)(unsigned char (*)[kRowBytes])>
void BM_Load(benchmark::State& state) {
    if (!SameGrid(Load)) return state.SkipWithError("the grid read differs from TvxIniFile's");
    for (auto _ : state) {
        state.PauseTiming();
        TouchFile();
        state.ResumeTiming();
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
BENCHMARK_TEMPLATE(BM_Load, LoadWithQSettings)->Name("QSettings");

double Seconds(void (*load)(unsigned char (*)[kRowBytes])) {
    const auto start = std::chrono::steady_clock::now();
    load(Grid());
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times the loads interleaved in every iteration, taking turns at going first, so that a noisy
// machine slows them alike and none always follows the heaviest; the counters are the first
// one's total against each other's.
void Interleaved(benchmark::State& state, void (*const* loads)(unsigned char (*)[kRowBytes]),
                 const char* const* names, int count) {
    std::vector<double> totals(static_cast<std::size_t>(count));
    int first = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const int which = (first + i) % count;
            TouchFile();  // QSettings reads the file again only when it has changed
            totals[static_cast<std::size_t>(which)] += Seconds(loads[which]);
        }
        first = (first + 1) % count;
    }
    for (int i = 1; i < count; ++i)
        state.counters[std::string("IniFile/") + names[i]] = totals[0] / totals[static_cast<std::size_t>(i)];
}

// The figure that counts against the baseline: IniFile/PlainLoop should stay below 4.
void BM_Ratios(benchmark::State& state) {
    void (*const loads[])(unsigned char (*)[kRowBytes]) = {LoadWithIniFile, LoadWithPlainLoop};
    const char* const names[] = {"IniFile", "PlainLoop"};
    Interleaved(state, loads, names, 2);
}
BENCHMARK(BM_Ratios)->Name("Ratios")->MinTime(2.0);

// Against the peers, each checked to read the same grid: below 1.
void BM_PeerRatios(benchmark::State& state) {
    if (!SameGrid(LoadWithInih) || !SameGrid(LoadWithQSettings))
        return state.SkipWithError("a peer reads another grid");
    void (*const loads[])(unsigned char (*)[kRowBytes]) = {LoadWithIniFile, LoadWithInih, LoadWithQSettings};
    const char* const names[] = {"IniFile", "Inih", "QSettings"};
    Interleaved(state, loads, names, 3);
}
BENCHMARK(BM_PeerRatios)->Name("PeerRatios")->MinTime(2.0);

}  // namespace
