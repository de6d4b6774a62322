// Benchmark: INI files of 32767 rows, each against a plain loop over the same bytes: opening a
// hostile file whose grid section holds 400,000 other lines and none of the rows, and writing
// a new file row by row.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/lib/bench_files.h"
#include "lib/ini_file.h"

namespace {

constexpr int kRows = 32767;
constexpr int kJunkLines = 400000;
constexpr int kRowBytes = 120;  // 30 cells of 4 bytes, the widest such a puzzle may be

const std::string kGrid = "Grid";

// Every line of the grid section has a name of its own, so none is a cheap duplicate.
const std::string& HostilePath() {
    static const std::string path = [] {
        const std::string p = BenchDir() + "/hostile.gdr";
        std::string text = "[Main]\r\ncwType=0\r\nrows=32767\r\ncols=30\r\nfixedRows=1\r\nfixedCols=1\r\n";
        text += "[Colour]\r\nColours=2\r\nColour0=7\r\nColour1=15\r\n[Grid]\r\n";
        char line[32];
        for (int i = 0; i < kJunkLines; ++i)
            text.append(line, static_cast<std::size_t>(std::snprintf(line, sizeof line, "j%x=0\r\n", i)));
        WriteWholeFile(p, text);
        return p;
    }();
    return path;
}

void ReadHostileWithIniFile() {
    TvxIniFile ini(HostilePath());
    unsigned char row[kRowBytes];
    for (int r = 0; r < kRows; ++r) {
        ini.GetBinary(kGrid, RowKeys<kRows>()[r], row, kRowBytes);
        benchmark::DoNotOptimize(row);
    }
    ini.Release();
}

// The load alone, to show what the lookups add to it.
void LoadHostileOnly() {
    TvxIniFile ini(HostilePath());
    ini.Release();
}

// Baseline: the bytes read at once and split into lines, looking for rows.
void ReadHostileWithPlainLoop() {
    const std::string bytes = ReadWholeFile(HostilePath());
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    int rows = 0;
    while (at < end) {
        const char* feed = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)));
        const char* stop = feed ? feed : end;
        if (stop - at > 3 && std::memcmp(at, "Row", 3) == 0) ++rows;
        at = stop + 1;
    }
    benchmark::DoNotOptimize(rows);
}

const std::vector<unsigned char>& RowBytes() {
    static const std::vector<unsigned char> bytes = [] {
        std::vector<unsigned char> b(static_cast<std::size_t>(kRows) * kRowBytes);
        std::uint32_t seed = 12345;
        for (unsigned char& byte : b) byte = static_cast<unsigned char>((seed = seed * 1103515245u + 12345u) >> 16);
        return b;
    }();
    return bytes;
}

const unsigned char* Row(int r) { return RowBytes().data() + static_cast<std::size_t>(r) * kRowBytes; }

const std::string& WriteTarget() {
    static const std::string path = BenchDir() + "/written.gdr";
    return path;
}
const std::string& BaselineTarget() {
    static const std::string path = BenchDir() + "/baseline.gdr";
    return path;
}

void WriteWithIniFile() {
    TvxIniFile ini(WriteTarget());
    ini.SetInt("Main", "rows", kRows);
    for (int r = 0; r < kRows; ++r) ini.SetBinary(kGrid, RowKeys<kRows>()[r], Row(r), kRowBytes);
    ini.Release();
}

// Baseline: the same text encoded with a plain loop and written as the write-back does: to a
// new file beside the target, flushed to disk and renamed over it.
void WriteWithPlainLoop() {
    static const char digits[] = "0123456789abcdef";
    std::string text = "[Main]\r\nrows=32767\r\n[Grid]\r\n";
    text.reserve(text.size() + static_cast<std::size_t>(kRows) * (2 * kRowBytes + 12));
    for (int r = 0; r < kRows; ++r) {
        text += RowKeys<kRows>()[r];
        text += '=';
        const std::size_t at = text.size();
        text.resize(at + 2 * kRowBytes);
        for (int i = 0; i < kRowBytes; ++i) {
            text[at + 2 * i] = digits[Row(r)[i] >> 4];
            text[at + 2 * i + 1] = digits[Row(r)[i] & 15];
        }
        text += "\r\n";
    }
    const std::string temp = BaselineTarget() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    if (::fsync(fd) != 0 || ::close(fd) != 0 || std::rename(temp.c_str(), BaselineTarget().c_str()) != 0)
        std::abort();
}

double Seconds(void (*operation)()) {
    const auto start = std::chrono::steady_clock::now();
    operation();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The operations of one iteration interleaved, taking turns at going first, so that a noisy
// machine slows them alike; the figure is the first one's time, the counters its ratio to
// each of the others.
void Interleaved(benchmark::State& state, void (*const* operations)(), const char* const* names, int count,
                 void (*prepare)() = nullptr) {
    std::vector<double> totals(static_cast<std::size_t>(count));
    int first = 0;
    for (auto _ : state) {
        if (prepare) prepare();
        double own = 0;
        for (int i = 0; i < count; ++i) {
            const int which = (first + i) % count;
            const double seconds = Seconds(operations[which]);
            totals[static_cast<std::size_t>(which)] += seconds;
            if (which == 0) own = seconds;
        }
        first = (first + 1) % count;
        state.SetIterationTime(own);
    }
    for (int i = 1; i < count; ++i)
        state.counters[std::string("IniFile/") + names[i]] = totals[0] / totals[static_cast<std::size_t>(i)];
}

// Every row missing among 400,000 other lines: linear in the file, not rows times lines.
void BM_HostileRead(benchmark::State& state) {
    HostilePath();
    RowKeys<kRows>();
    void (*const operations[])() = {ReadHostileWithIniFile, ReadHostileWithPlainLoop, LoadHostileOnly};
    const char* const names[] = {"IniFile", "PlainLoop", "LoadOnly"};
    Interleaved(state, operations, names, 3);
}
BENCHMARK(BM_HostileRead)->Name("HostileRead")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

void RemoveTargets() {
    ::unlink(WriteTarget().c_str());
    ::unlink(BaselineTarget().c_str());
}

// A new file of 32767 rows, each a new key at the end of its section.
void BM_NewFileWrite(benchmark::State& state) {
    RowBytes();
    RowKeys<kRows>();
    void (*const operations[])() = {WriteWithIniFile, WriteWithPlainLoop};
    const char* const names[] = {"IniFile", "PlainLoop"};
    Interleaved(state, operations, names, 2, RemoveTargets);
    if (ReadWholeFile(WriteTarget()) != ReadWholeFile(BaselineTarget())) state.SkipWithError("texts differ");
}
BENCHMARK(BM_NewFileWrite)->Name("NewFileWrite")->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
