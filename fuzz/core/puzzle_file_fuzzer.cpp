// libFuzzer target: LoadFile on arbitrary bytes; whatever loads must save and reload unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/crossword.h"
#include "core/error_report.h"

namespace {

// Bigger matrices take the same paths, only slower; they get the header-only load.
constexpr std::int32_t maxFullLoadCells = 4096;

void IgnoreError(const std::string&) {}

const std::string& WorkDir() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/gridora-fuzz-core-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        SetErrorReporter(IgnoreError);
        return std::string(pattern);
    }();
    return dir;
}

bool SameContents(const TCrossword& a, const TCrossword& b) {
    if (a.cwType != b.cwType || a.rows != b.rows || a.cols != b.cols || a.fixedRows != b.fixedRows ||
        a.fixedCols != b.fixedCols || a.isSolved != b.isSolved || a.colourCount != b.colourCount)
        return false;
    for (std::int32_t i = 0; i < a.colourCount; ++i)
        if ((*a.colours)[i] != (*b.colours)[i]) return false;
    for (std::int16_t r = 0; r < a.rows; ++r)
        for (std::int16_t c = 0; c < a.cols; ++c)
            if (a.GetCell(r, c) != b.GetCell(r, c)) return false;
    return true;
}

// Loads with flags; a full load is saved to the section it came from and read back.
void Exercise(const std::string& input, int flags) {
    TCrossword puzzle;
    if (!puzzle.LoadFile(input, flags)) return;
    if (flags & lfHeaderOnly) {
        if (puzzle.grid) std::abort();
        return;
    }
    const std::string output = WorkDir() + "/out.gdr";
    unlink(output.c_str());
    const bool asGrid = !(flags & lfResult);
    if (!puzzle.SaveFile(output, asGrid)) std::abort();
    TCrossword back;
    if (!back.LoadFile(output, asGrid ? lfGrid : lfResult)) std::abort();
    if (!SameContents(puzzle, back)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = WorkDir() + "/in.gdr";
    std::ofstream(input, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    Exercise(input, lfGrid | lfHeaderOnly);
    TCrossword header;
    if (header.LoadFile(input, lfHeaderOnly) && std::int32_t{header.rows} * header.cols > maxFullLoadCells)
        return 0;
    for (int flags : {lfGrid, lfResult, 0}) Exercise(input, flags);
    return 0;
}
