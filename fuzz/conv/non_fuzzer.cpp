// Fuzz target: arbitrary bytes read as a .non file and written as a puzzle file, twice. Inputs
// that start with "width N\nheight N\nrows\n" reach the clue lines more often.
#include <cstdint>
#include <string>

#include "conv/non_reader.h"
#include "fuzz/conv/conversion_check.h"

namespace {

void Convert(std::string bytes) {
    static TPuzzleClues clues;
    std::FILE* in = conversion_check::OpenBytes(bytes);
    const bool read = ReadNonFile(in, clues);
    std::fclose(in);
    if (read) conversion_check::Check(clues);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Convert(bytes);
    // Two small sizes from the first bytes, then the rest as the lines that follow.
    if (size >= 2)
        Convert("width " + std::to_string(1 + data[0] % 40) + "\nheight " + std::to_string(1 + data[1] % 40) +
                "\nrows\n" + bytes.substr(2));
    return 0;
}
