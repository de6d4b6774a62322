// Fuzz target: arbitrary bytes read as an EJP file and written as a puzzle file, twice.
#include <cstdint>
#include <string>

#include "conv/ejp_reader.h"
#include "fuzz/conv/conversion_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static TPuzzleClues clues;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::FILE* in = conversion_check::OpenBytes(bytes);
    const TEjpRead read = ReadEjpFile(in, clues);
    std::fclose(in);
    if (read == TEjpRead::ok) conversion_check::Check(clues);
    return 0;
}
