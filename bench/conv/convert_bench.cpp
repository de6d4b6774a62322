// Converting EJP files through TvxIniFile, against a plain loop writing the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/lib/bench_files.h"
#include "conv/convert_file.h"
#include "conv/ejp_reader.h"
#include "conv/puzzle_row.h"

namespace {

// An EJP file of the given number of column and row lines, one to five clues each, small
// enough that every line's clues fit it (the converter refuses clues that do not).
std::string EjpBytes(int columns, int rows) {
    std::string bytes = "EJP0";
    for (int block = 0; block < 2; ++block) {
        const int lines = block == 0 ? columns : rows;
        const int largest = std::min(20, ((block == 0 ? rows : columns) - 4) / 5);
        for (int i = 0; i < lines; ++i) {
            for (int k = 0; k <= i % 5; ++k) bytes.push_back(static_cast<char>((i * 7 + k) % largest + 1));
            bytes.push_back(static_cast<char>(i + 1 < lines ? 0xFF : 0xFE));
        }
    }
    return bytes;
}

struct TPuzzleSet {
    std::vector<std::string> inputs, outputs;
};

TPuzzleSet MakeSet(const char* name, int files, int columns, int rows) {
    const std::string& root = BenchDir();
    TPuzzleSet set;
    const std::string bytes = EjpBytes(columns, rows);
    for (int i = 0; i < files; ++i) {
        const std::string base = root + "/" + name + std::to_string(i);
        std::ofstream(base + ".ejp", std::ios::binary) << bytes;
        set.inputs.push_back(base + ".ejp");
        set.outputs.push_back(base + ".gdr");
    }
    return set;
}

const TPuzzleSet& LargeSet() {
    static const TPuzzleSet set = MakeSet("large", 1, 900, 900);
    return set;
}
const TPuzzleSet& SmallSet() {
    static const TPuzzleSet set = MakeSet("small", 1000, 15, 15);
    return set;
}

// The baseline: the same reading, the same rows, the text formed and written by hand.
void WritePlain(const std::string& inputPath, const std::string& outputPath, TPuzzleClues& clues,
                bool durable) {
    std::FILE* in = std::fopen(inputPath.c_str(), "rb");
    ReadEjpFile(in, clues);
    std::fclose(in);
    std::FILE* out = std::fopen(outputPath.c_str(), "wb");
    std::fprintf(out,
                 "[Main]\r\ncwType=0\r\nrows=%d\r\ncols=%d\r\nfixedRows=%d\r\nfixedCols=%d\r\n"
                 "isSolved=0\r\n[Colour]\r\nColours=3\r\nColour0=15\r\nColour1=0\r\n"
                 "Colour2=7\r\n",
                 clues.Rows(), clues.Cols(), clues.longestColumn, clues.longestRow);
    if (clues.Rows() > 0) std::fputs("[Grid]\r\n", out);
    static const char digits[] = "0123456789abcdef";
    std::vector<std::uint8_t> row(static_cast<std::size_t>(clues.Cols()) * 4);
    std::vector<char> text(row.size() * 2 + 16);
    for (int r = 0; r < clues.Rows(); ++r) {
        FillPuzzleRow(clues, r, row);
        char* at = text.data() + std::snprintf(text.data(), 16, "Row%d=", r);
        for (std::uint8_t byte : row) {
            *at++ = digits[byte >> 4];
            *at++ = digits[byte & 15];
        }
        *at++ = '\r';
        *at++ = '\n';
        std::fwrite(text.data(), 1, static_cast<std::size_t>(at - text.data()), out);
    }
    std::fflush(out);
    if (durable) fsync(fileno(out));
    std::fclose(out);
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Both ways must give the same bytes, or the comparison means nothing.
bool SameBytes(const TPuzzleSet& set) {
    TPuzzleClues clues;
    const std::string plain = set.outputs[0] + ".plain";
    unlink(set.outputs[0].c_str());
    ConvertPuzzleFile(set.inputs[0], set.outputs[0], clues);
    WritePlain(set.inputs[0], plain, clues, false);
    const bool same = Contents(plain) == Contents(set.outputs[0]);
    unlink(plain.c_str());
    return same;
}

enum TWay { convert, plainLoop, durablePlainLoop };

// Every file of the set converted one way into a new output, in seconds.
double Seconds(const TPuzzleSet& set, TWay way) {
    for (const std::string& output : set.outputs) unlink(output.c_str());
    TPuzzleClues clues;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < set.inputs.size(); ++i) {
        if (way == convert)
            benchmark::DoNotOptimize(ConvertPuzzleFile(set.inputs[i], set.outputs[i], clues));
        else
            WritePlain(set.inputs[i], set.outputs[i], clues, way == durablePlainLoop);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The three ways interleaved in every iteration, so that a noisy machine slows them alike.
// The durable plain loop flushes each file to the disk before closing it, as the write-back
// of TvxIniFile does.
void Ratios(benchmark::State& state, const TPuzzleSet& set) {
    if (!SameBytes(set)) state.SkipWithError("the plain loop writes other bytes");
    double seconds[3] = {};
    for (auto _ : state)
        for (TWay way : {convert, plainLoop, durablePlainLoop}) seconds[way] += Seconds(set, way);
    const double runs = static_cast<double>(state.iterations());
    state.counters["Convert_ms"] = 1000 * seconds[convert] / runs;
    state.counters["PlainLoop_ms"] = 1000 * seconds[plainLoop] / runs;
    state.counters["Convert/PlainLoop"] = seconds[convert] / seconds[plainLoop];
    state.counters["Convert/DurablePlainLoop"] = seconds[convert] / seconds[durablePlainLoop];
}

void BM_LargeFile(benchmark::State& state) { Ratios(state, LargeSet()); }
void BM_SmallFiles(benchmark::State& state) { Ratios(state, SmallSet()); }

}  // namespace

// One 900 x 900 clue set (a puzzle holds at most a million cells), and 1,000 files of 15 x 15.
BENCHMARK(BM_LargeFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SmallFiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);
