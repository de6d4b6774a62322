// Fuzz target: arbitrary bytes read as an EJP file and written as a puzzle file, twice.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "conv/ejp_reader.h"
#include "conv/puzzle_row.h"
#include "conv/puzzle_writer.h"
#include "lib/ini_file.h"

namespace {

// Writing a puzzle takes as long as it is large, so only small ones go through the file class
// twice; every larger one the reader accepts, up to the converter's own bound, still has all
// its rows laid out.
constexpr std::int64_t maxWrittenCells = 1 << 14;

// A directory of the target's own, removed at exit; in memory where the system has one, so
// that the write-back's flushes to disk cost nothing.
struct TFuzzDir {
    std::string path;
    TFuzzDir() {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        pattern += "/ejp-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TFuzzDir() { std::filesystem::remove_all(path); }
};

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TFuzzDir dir;
    static const std::string output = dir.path + "/out.gdr";
    static TEjpClues clues;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* in = fmemopen(bytes.data(), size, "rb");
    if (!in) std::abort();
    const TEjpRead read = ReadEjpFile(in, clues);
    std::fclose(in);
    if (read != TEjpRead::ok) return 0;
    if (clues.Cells() > ejpMaxCells) std::abort();
    if (clues.Cells() > maxWrittenCells) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(clues.Cols()) * 4);
        for (std::int32_t r = 0; r < clues.Rows(); ++r) FillPuzzleRow(clues, r, row);
        return 0;
    }

    // Converting over the file it wrote must give the same file again.
    unlink(output.c_str());
    try {
        WritePuzzleFile(output, clues);
        const std::string once = Contents(output);
        WritePuzzleFile(output, clues);
        if (Contents(output) != once) std::abort();
    } catch (const TIniError&) {
        std::abort();
    }
    return 0;
}
