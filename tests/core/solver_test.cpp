// Tests of the puzzle solver on whole small puzzles: none, one and several solutions, line logic
// against guessing, and the bound on work.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/puzzle_picture.h"
#include "core/puzzle_source.h"
#include "core/solver.h"

namespace {

TPuzzleLines Lines(const std::string& text) {
    TPuzzleSource source;
    std::string error;
    EXPECT_TRUE(ParsePuzzleSource(text, source, error)) << error;
    return LinesOfSource(source);
}

TSolution Picture(const std::string& text) {
    TPuzzleSource source;
    std::string error;
    EXPECT_TRUE(ParsePuzzleSource(text, source, error)) << error;
    return source.picture.cells;
}

const char* const heart =
    ".#.#.\n"
    "#####\n"
    "#####\n"
    ".###.\n"
    "..#..\n";

// Line logic stalls on it at once, yet it has one solution.
const char* const steps =
    "...#\n"
    "##..\n"
    ".##.\n"
    "..##\n";

const char* const flag =
    "ink r red\n"
    "ink b blue\n"
    "rrbb\n"
    "rb.b\n"
    "bbrr\n";

TEST(Solver, TellsHowManySolutions) {
    const struct {
        const char* what;
        const char* picture;
        TVerdict verdict;
        bool byLineLogic;
    } cases[] = {
        {"line logic solves the heart", heart, TVerdict::unique, true},
        {"steps need a guess", steps, TVerdict::unique, false},
        {"colour runs touch without a gap", flag, TVerdict::unique, true},
        {"a diagonal can be either", "#.\n.#\n", TVerdict::several, false},
        {"an empty picture", "...\n...\n", TVerdict::unique, true},
    };
    for (const auto& c : cases) {
        const TSolveReport report = SolvePuzzle(Lines(c.picture));
        EXPECT_EQ(report.verdict, c.verdict) << c.what;
        EXPECT_EQ(report.byLineLogic, c.byLineLogic) << c.what;
        if (c.verdict == TVerdict::unique) {
            EXPECT_EQ(report.first, Picture(c.picture)) << c.what;
        }
    }
}

TEST(Solver, SeveralSolutionsComeWithTwoOfThem) {
    const TSolveReport report = SolvePuzzle(Lines("#.\n.#\n"));
    ASSERT_EQ(report.verdict, TVerdict::several);
    EXPECT_NE(report.first, report.second);
    EXPECT_EQ(DifferingCells(report.first, report.second), (std::vector<std::int32_t>{0, 1, 2, 3}));
    for (const TSolution& s : {report.first, report.second})
        EXPECT_TRUE(s == Picture("#.\n.#\n") || s == Picture(".#\n#.\n"));
}

TEST(Solver, FindsNoSolutionWhereTheClueSumsDisagree) {
    TPuzzleLines lines = Lines("#.\n..\n");
    lines.columns[1] = {{1, 2}};  // two inked cells by the columns, one by the rows
    EXPECT_EQ(SolvePuzzle(lines).verdict, TVerdict::noSolution);
}

TEST(Solver, GivesUpBeyondItsBound) {
    const TSolveReport report = SolvePuzzle(Lines(heart), 10);
    EXPECT_EQ(report.verdict, TVerdict::gaveUp);
    EXPECT_TRUE(report.first.empty());
}

TEST(Solver, StartsFromCellsAlreadyKnown) {
    TPuzzleLines lines = Lines("#.\n.#\n");
    TCellGrid start(4, lines.allowed);
    start[0] = emptyBit;
    const TSolveReport report = SolvePuzzle(lines, defaultWorkLimit, start);
    EXPECT_EQ(report.verdict, TVerdict::unique);
    EXPECT_EQ(report.first, Picture(".#\n#.\n"));
}

TEST(Solver, RefusesLinesTooLargeToSolveInMemory) {
    TPuzzleLines lines;
    lines.width = 30000;
    lines.height = 1;
    lines.allowed = emptyBit | (1u << 2);
    lines.rows.assign(1, std::vector<TLineClue>(10000, {1, 2}));
    lines.columns.assign(30000, {});
    EXPECT_EQ(SolvePuzzle(lines).verdict, TVerdict::gaveUp);
}

// The reference: every colouring of a small grid, counted when its runs are the clues.
int CountEveryGrid(const TPuzzleLines& lines, int values) {
    const int n = lines.width * lines.height;
    TPicture grid{lines.width, lines.height, std::vector<std::uint8_t>(static_cast<std::size_t>(n), 1)};
    int count = 0;
    for (;;) {
        bool fits = true;
        for (std::int32_t r = 0; r < lines.height && fits; ++r)
            fits = CluesOfCells(&grid.cells[r * lines.width], lines.width, 1) == lines.rows[r];
        for (std::int32_t c = 0; c < lines.width && fits; ++c)
            fits = CluesOfCells(&grid.cells[c], lines.height, lines.width) == lines.columns[c];
        count += fits ? 1 : 0;
        int i = 0;
        while (i < n && ++grid.cells[i] > values) grid.cells[i++] = 1;
        if (i == n) return count;
    }
}

TEST(Solver, AgreesWithTryingEveryGrid) {
    std::mt19937 random(1224);
    for (int round = 0; round < 100; ++round) {
        const int inks = 1 + round % 2;
        const std::int32_t width = inks == 1 ? 4 : 3;
        const std::int32_t height = 3;
        TPicture picture{width, height, {}};
        for (int i = 0; i < width * height; ++i)
            picture.cells.push_back(static_cast<std::uint8_t>(random() % 2 ? 1 : 2 + random() % inks));
        TPuzzleLines lines = LinesOfPicture(picture, static_cast<TCellMask>(((1u << (inks + 2)) - 1) & ~1u));
        if (round % 3 == 0 && !lines.rows[0].empty()) lines.rows[0][0].length += 1;
        const int count = CountEveryGrid(lines, inks + 1);
        const TSolveReport report = SolvePuzzle(lines);
        const TVerdict expected = count == 0 ? TVerdict::noSolution : count == 1 ? TVerdict::unique : TVerdict::several;
        ASSERT_EQ(report.verdict, expected) << "round " << round;
        if (expected == TVerdict::several) {
            EXPECT_NE(report.first, report.second) << "round " << round;
        }
    }
}

}  // namespace
