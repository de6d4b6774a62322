// Fuzz support shared by the converter's targets: what must hold for any clues a reader accepts.
#pragma once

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

#include "conv/puzzle_clues.h"
#include "conv/puzzle_row.h"
#include "conv/puzzle_writer.h"
#include "lib/ini_file.h"

namespace conversion_check {

// Writing a puzzle takes as long as it is large, so only small ones go through the file class
// twice; every larger one a reader accepts, up to the converter's own bound, still has all its
// rows laid out.
constexpr std::int64_t maxWrittenCells = 1 << 14;

// A directory of the target's own, removed at exit; in memory where the system has one, so
// that the write-back's flushes to disk cost nothing.
struct TFuzzDir {
    std::string path;
    TFuzzDir() {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        pattern += "/conv-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TFuzzDir() { std::filesystem::remove_all(path); }
};

inline std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The input as a stream, as the converter reads its files; the caller closes it.
inline std::FILE* OpenBytes(std::string& bytes) {
    std::FILE* in = fmemopen(bytes.data(), bytes.size(), "rb");
    if (!in) std::abort();
    return in;
}

// Accepted clues stay within the bound; converting over the file written must give the same
// file again.
inline void Check(const TPuzzleClues& clues) {
    static const TFuzzDir dir;
    static const std::string output = dir.path + "/out.gdr";
    if (clues.Cells() > maxPuzzleCells) std::abort();
    if (clues.Cells() > maxWrittenCells) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(clues.Cols()) * 4);
        for (std::int32_t r = 0; r < clues.Rows(); ++r) FillPuzzleRow(clues, r, row);
        return;
    }
    unlink(output.c_str());
    try {
        WritePuzzleFile(output, clues);
        const std::string once = Contents(output);
        WritePuzzleFile(output, clues);
        if (Contents(output) != once) std::abort();
    } catch (const TIniError&) {
        std::abort();
    }
}

}  // namespace conversion_check
