// Fuzz target: arbitrary bytes read as an EJP file and written as a puzzle file, twice.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "conv/ejp_reader.h"
#include "conv/puzzle_writer.h"
#include "lib/ini_file.h"

namespace {

// Small inputs can describe puzzles of a billion cells; those are refused elsewhere only by
// memory, so the target writes only what keeps a run fast.
constexpr std::int64_t maxCells = 1 << 16;

std::string OutputPath() {
    char pattern[] = "/tmp/ejp-fuzz-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    return std::string(pattern) + "/out.gdr";
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string output = OutputPath();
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
