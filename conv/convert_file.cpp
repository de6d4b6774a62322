// ConvertEjpFile: every failure becomes the file's report text; the input is always closed.
#include "conv/convert_file.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "conv/ejp_reader.h"
#include "conv/puzzle_writer.h"
#include "lib/ini_file.h"

namespace {

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TInputFile = std::unique_ptr<std::FILE, TFileCloser>;

std::string WithNumber(const char* text, int number) {
    return text + std::to_string(number) + "\n";
}

// Reads and writes; throws what WritePuzzleFile throws.
std::string Convert(std::FILE* in, const std::string& outputPath, TEjpClues& clues) {
    switch (ReadEjpFile(in, clues)) {
        case TEjpRead::tooShort:
            return WithNumber("fread() error: ", errno);
        case TEjpRead::badMagic:
        case TEjpRead::tooLarge:
            return "Invalid format!\n";
        case TEjpRead::ok:
            break;
    }
    WritePuzzleFile(outputPath, clues);
    return "Done.\n";
}

}  // namespace

std::string ConvertEjpFile(const std::string& inputPath, const std::string& outputPath,
                           TEjpClues& clues) {
    TInputFile in(std::fopen(inputPath.c_str(), "rb"));
    if (!in) return WithNumber("fopen() error: ", errno);
    try {
        return Convert(in.get(), outputPath, clues);
    } catch (const TIniError& message) {
        return "Exception: " + message + "\n";
    } catch (const std::bad_alloc&) {
        return "Exception: out of memory\n";
    }
}
