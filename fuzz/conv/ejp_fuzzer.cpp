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

#include "conv/ejp_reader.h"
#include "conv/puzzle_writer.h"
#include "lib/ini_file.h"

namespace {

// A few kilobytes can describe a puzzle of a billion cells, which takes as long to write as it
// is large; the target writes only puzzles small enough to keep the runs fast.
constexpr std::int64_t maxCells = 1 << 14;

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
    if (read != TEjpRead::ok ||
        static_cast<std::int64_t>(clues.Rows()) * clues.Cols() > maxCells)
        return 0;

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
