// Every shipped puzzle has exactly one solution, and every puzzle file holds the clues of its
// picture source.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/line_status.h"
#include "core/puzzle_check.h"
#include "core/puzzle_source.h"
#include "core/solver_puzzle.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path puzzleDir = GRIDORA_PUZZLE_DIR;

std::vector<fs::path> Files(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().extension() == extension && entry.path().string().find("/src/") == std::string::npos)
            files.push_back(entry.path());
    return files;
}

// A private copy to load: the loader locks the file it reads against other writers, and the
// tests of this file run side by side over the same puzzles.
std::string CopyOf(const fs::path& file, const TempDir& dir) {
    return dir.Write(file.filename().string(), TempDir::Read(file.string()));
}

// The solution, painted into the grid, is what the game's clue matching calls solved.
void ExpectSolvedByTheGame(TCrossword& puzzle, const TSolution& solution, const fs::path& file) {
    const std::int32_t width = puzzle.cols - puzzle.fixedCols;
    for (std::size_t i = 0; i < solution.size(); ++i)
        puzzle.SetColour(static_cast<std::int16_t>(puzzle.fixedRows + i / width),
                         static_cast<std::int16_t>(puzzle.fixedCols + i % width), (*puzzle.colours)[solution[i]]);
    for (std::int16_t r = puzzle.fixedRows; r < puzzle.rows; ++r)
        EXPECT_EQ(LineStatus(puzzle, lnRow, TCellPos(r, puzzle.fixedCols)), lsSolved) << file << " row " << r;
    for (std::int16_t c = puzzle.fixedCols; c < puzzle.cols; ++c)
        EXPECT_EQ(LineStatus(puzzle, lnColumn, TCellPos(puzzle.fixedRows, c)), lsSolved) << file << " column " << c;
}

TEST(SamplePuzzles, EachHasExactlyOneSolution) {
    const std::vector<fs::path> files = Files(puzzleDir, ".gdr");
    EXPECT_GE(files.size(), 20u);
    for (const fs::path& file : files) {
        const TempDir dir;
        const std::string copy = CopyOf(file, dir);
        bool unique = false;
        EXPECT_EQ(CheckPuzzleFile(copy, unique).rfind("unique", 0), 0u) << file;
        EXPECT_TRUE(unique) << file;
        TCrossword puzzle;
        ASSERT_TRUE(puzzle.LoadFile(copy, lfGrid)) << file;
        std::string why;
        const TSolveReport report = CheckPuzzle(puzzle, why);
        ExpectSolvedByTheGame(puzzle, report.first, file);
    }
}

TEST(SamplePuzzles, EachFileHoldsTheCluesOfItsSource) {
    std::size_t sources = 0;
    for (const auto& entry : fs::recursive_directory_iterator(puzzleDir / "src")) {
        if (entry.path().extension() != ".txt") continue;
        ++sources;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        TPuzzleSource source;
        std::string error;
        ASSERT_TRUE(ParsePuzzleSource(text.str(), source, error)) << entry.path() << ": " << error;
        const fs::path made = puzzleDir / fs::relative(entry.path(), puzzleDir / "src").replace_extension(".gdr");
        TCrossword puzzle;
        TPuzzleLines lines;
        const TempDir dir;
        ASSERT_TRUE(puzzle.LoadFile(CopyOf(made, dir), lfGrid)) << made;
        ASSERT_TRUE(ReadPuzzleLines(puzzle, lines, error)) << made;
        const TPuzzleLines expected = LinesOfSource(source);
        EXPECT_EQ(lines.rows, expected.rows) << made;
        EXPECT_EQ(lines.columns, expected.columns) << made;
        EXPECT_EQ(lines.allowed, expected.allowed) << made;
        for (std::size_t i = 0; i < source.colours.size(); ++i) EXPECT_EQ((*puzzle.colours)[i], source.colours[i]) << made;
    }
    EXPECT_EQ(sources, Files(puzzleDir, ".gdr").size());
}

}  // namespace
