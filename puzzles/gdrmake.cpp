// gdrmake: makes a puzzle file from a picture source, when its clues have exactly one solution.
//   gdrmake SOURCE.txt OUTPUT.gdr
// Otherwise it writes nothing, prints the verdict and, for several solutions, the picture with
// the cells that differ between two of them as "X", so that the author sees where to change it.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/crossword.h"
#include "core/puzzle_check.h"
#include "core/puzzle_source.h"

namespace {

void PrintDifferences(const TPuzzleSource& source, const TSolveReport& report) {
    std::string marks(source.picture.cells.size(), '.');
    for (std::size_t i = 0; i < marks.size(); ++i)
        if (source.picture.cells[i] >= 2) marks[i] = '#';
    for (std::int32_t i : DifferingCells(report.first, report.second)) marks[i] = 'X';
    for (std::int32_t r = 0; r < source.picture.height; ++r)
        std::printf("%s\n", marks.substr(static_cast<std::size_t>(r) * source.picture.width, source.picture.width).c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: gdrmake SOURCE.txt OUTPUT.gdr\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    TPuzzleSource source;
    std::string error;
    if (!in || !ParsePuzzleSource(text.str(), source, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], in ? error.c_str() : "cannot be read");
        return 1;
    }
    TColourTable colours(16);
    for (std::int16_t value : source.colours) colours.Append(value);
    TCrossword puzzle;
    if (!BuildPuzzle(puzzle, source.picture, colours)) {
        std::fprintf(stderr, "%s: too large for a puzzle\n", argv[1]);
        return 1;
    }
    // The puzzle is checked as the game will read it.
    std::string why;
    const TSolveReport report = CheckPuzzle(puzzle, why);
    std::printf("%s: %dx%d, %s\n", argv[1], source.picture.width, source.picture.height, VerdictText(report).c_str());
    if (report.verdict == TVerdict::several) PrintDifferences(source, report);
    if (report.verdict != TVerdict::unique) return 1;

    // The header goes first as comments; the puzzle file keeps them when it is written.
    std::remove(argv[2]);
    std::ofstream out(argv[2], std::ios::binary);
    for (const std::string& line : source.header) out << line << "\r\n";
    out.close();
    if (!out || !puzzle.SaveFile(argv[2], 1)) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
