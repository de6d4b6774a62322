// Converting EJP files through TvxIniFile, against a plain loop writing the same bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conv/convert_file.h"
#include "conv/ejp_reader.h"
#include "conv/puzzle_row.h"

namespace {

// An EJP file of the given number of column and row lines, one to five clues each.
std::string EjpBytes(int columns, int rows) {
    std::string bytes = "EJP0";
    for (int block = 0; block < 2; ++block) {
        const int lines = block == 0 ? columns : rows;
        for (int i = 0; i < lines; ++i) {
            for (int k = 0; k <= i % 5; ++k) bytes.push_back(static_cast<char>((i * 7 + k) % 20 + 1));
            bytes.push_back(static_cast<char>(i + 1 < lines ? 0xFF : 0xFE));
        }
    }
    return bytes;
}

struct TPuzzleSet {
    std::vector<std::string> inputs, outputs;
};

// The benchmark's files, removed at exit.
struct TBenchDir {
    std::string path;
    TBenchDir() {
        char pattern[] = "/tmp/gdrconv-bench-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        path = pattern;
    }
    ~TBenchDir() { std::filesystem::remove_all(path); }
};

TPuzzleSet MakeSet(const char* name, int files, int columns, int rows) {
    static const TBenchDir dir;
    const std::string& root = dir.path;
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
    static const TPuzzleSet set = MakeSet("large", 1, 2000, 2000);
    return set;
}
const TPuzzleSet& SmallSet() {
    static const TPuzzleSet set = MakeSet("small", 1000, 15, 15);
    return set;
}

// The baseline: the same reading, the same rows, the text formed and written by hand.
void WritePlain(const std::string& inputPath, const std::string& outputPath, TEjpClues& clues,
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

void RemoveOutputs(benchmark::State& state, const TPuzzleSet& set) {
    state.PauseTiming();
    for (const std::string& output : set.outputs) unlink(output.c_str());
    state.ResumeTiming();
}

// Both ways must give the same bytes, or the comparison means nothing.
bool SameBytes(const TPuzzleSet& set) {
    TEjpClues clues;
    const std::string plain = set.outputs[0] + ".plain";
    unlink(set.outputs[0].c_str());
    ConvertEjpFile(set.inputs[0], set.outputs[0], clues);
    WritePlain(set.inputs[0], plain, clues, false);
    const bool same = Contents(plain) == Contents(set.outputs[0]);
    unlink(plain.c_str());
    return same;
}

void Convert(benchmark::State& state, const TPuzzleSet& set) {
    if (!SameBytes(set)) state.SkipWithError("the plain loop writes other bytes");
    TEjpClues clues;
    for (auto _ : state) {
        RemoveOutputs(state, set);
        for (std::size_t i = 0; i < set.inputs.size(); ++i)
            benchmark::DoNotOptimize(ConvertEjpFile(set.inputs[i], set.outputs[i], clues));
    }
}

void Plain(benchmark::State& state, const TPuzzleSet& set) {
    TEjpClues clues;
    for (auto _ : state) {
        RemoveOutputs(state, set);
        for (std::size_t i = 0; i < set.inputs.size(); ++i)
            WritePlain(set.inputs[i], set.outputs[i], clues, state.range(0) != 0);
    }
}

void BM_ConvertLarge(benchmark::State& state) { Convert(state, LargeSet()); }
void BM_PlainLoopLarge(benchmark::State& state) { Plain(state, LargeSet()); }
void BM_ConvertSmall(benchmark::State& state) { Convert(state, SmallSet()); }
void BM_PlainLoopSmall(benchmark::State& state) { Plain(state, SmallSet()); }

}  // namespace

// Argument of the plain loop: 1 flushes the file to the disk before closing, as the write-back
// of TvxIniFile does.
BENCHMARK(BM_ConvertLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertSmall)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainLoopSmall)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
