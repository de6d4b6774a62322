// Tests of the check for authors: the verdict texts, the cells that differ, and files.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/error_report.h"
#include "core/puzzle_check.h"
#include "core/puzzle_picture.h"

namespace {

TSolveReport Report(TVerdict verdict, bool byLineLogic = false) {
    TSolveReport report;
    report.verdict = verdict;
    report.byLineLogic = byLineLogic;
    if (verdict == TVerdict::several) {
        report.first = {1, 2, 1};
        report.second = {2, 1, 1};
    }
    return report;
}

TEST(PuzzleCheck, VerdictTexts) {
    const struct {
        TSolveReport report;
        const char* text;
    } cases[] = {
        {Report(TVerdict::unique, true), "unique (line logic)"},
        {Report(TVerdict::unique), "unique (needs guessing)"},
        {Report(TVerdict::several), "several solutions (2 cells differ)"},
        {Report(TVerdict::noSolution), "no solution"},
        {Report(TVerdict::gaveUp), "gave up"},
    };
    for (const auto& c : cases) EXPECT_EQ(VerdictText(c.report), c.text);
}

void Diagonal(TCrossword& puzzle) {
    TColourTable table(16);
    for (std::int16_t v : {15, 0, 7}) table.Append(v);
    ASSERT_TRUE(BuildPuzzle(puzzle, TPicture{2, 2, {2, 1, 1, 2}}, table));
}

TEST(PuzzleCheck, DifferingCellsInMatrixPositions) {
    TCrossword puzzle;
    Diagonal(puzzle);
    std::string why;
    const TSolveReport report = CheckPuzzle(puzzle, why);
    ASSERT_EQ(report.verdict, TVerdict::several) << why;
    const std::vector<TCellPos> cells = DifferingPositions(puzzle, report);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], TCellPos(puzzle.fixedRows, puzzle.fixedCols));
    EXPECT_EQ(cells[1], TCellPos(puzzle.fixedRows, static_cast<std::int16_t>(puzzle.fixedCols + 1)));
    EXPECT_EQ(cells[3], TCellPos(static_cast<std::int16_t>(puzzle.fixedRows + 1), static_cast<std::int16_t>(puzzle.fixedCols + 1)));
    EXPECT_EQ(VerdictText(report), "several solutions (4 cells differ)");
}

TEST(PuzzleCheck, PaintedGridCellsAreNoGivens) {
    TCrossword puzzle;
    Diagonal(puzzle);
    puzzle.SetColour(puzzle.fixedRows, puzzle.fixedCols, 7);
    std::string why;
    EXPECT_EQ(CheckPuzzle(puzzle, why).verdict, TVerdict::several);
}

TEST(PuzzleCheck, Files) {
    char pattern[] = "/tmp/gridora-check-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    TCrossword puzzle;
    Diagonal(puzzle);
    ASSERT_TRUE(puzzle.SaveFile(dir + "/diagonal.gdr", 1));
    TCrossword single;
    TColourTable table(16);
    for (std::int16_t v : {15, 0, 7}) table.Append(v);
    ASSERT_TRUE(BuildPuzzle(single, TPicture{2, 1, {2, 1}}, table));
    ASSERT_TRUE(single.SaveFile(dir + "/single.gdr", 1));
    single.cwType = 1;
    ASSERT_TRUE(single.SaveFile(dir + "/letters.gdr", 1));
    std::ofstream(dir + "/junk.gdr") << "no puzzle\n";
    SetErrorReporter([](const std::string&) {});
    const struct {
        const char* name;
        const char* line;
        bool unique;
    } cases[] = {
        {"/single.gdr", "unique (line logic)", true},
        {"/diagonal.gdr", "several solutions (4 cells differ)", false},
        {"/letters.gdr", "not a standard puzzle (kind 1)", false},
        {"/junk.gdr", "not a puzzle file", false},
        {"/missing/none.gdr", "cannot be opened", false},
        {"", "cannot be opened", false},
    };
    for (const auto& c : cases) {
        bool unique = !c.unique;
        EXPECT_EQ(CheckPuzzleFile(dir + c.name, unique), c.line) << c.name;
        EXPECT_EQ(unique, c.unique) << c.name;
    }
    std::ostringstream out;
    EXPECT_TRUE(CheckPuzzleFiles({dir + "/single.gdr"}, out));
    EXPECT_EQ(out.str(), dir + "/single.gdr: unique (line logic)\n");
    out.str("");
    EXPECT_FALSE(CheckPuzzleFiles({dir + "/single.gdr", dir + "/junk.gdr"}, out));
    EXPECT_EQ(out.str(), dir + "/single.gdr: unique (line logic)\n" + dir + "/junk.gdr: not a puzzle file\n");
    SetErrorReporter(nullptr);
    std::filesystem::remove_all(dir);
}

}  // namespace
