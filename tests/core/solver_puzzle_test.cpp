// Tests of how the solver reads a puzzle: the clue bands as the clue matching reads them, the
// player's cells, and puzzles built from pictures.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/puzzle_picture.h"
#include "core/puzzle_source.h"
#include "core/solver_puzzle.h"

namespace {

// A 3 x 3 grid with two clue rows and two clue columns, every clue cell empty.
void EmptyPuzzle(TCrossword& puzzle, std::initializer_list<std::int16_t> values) {
    TColourTable table(16);
    for (std::int16_t v : values) table.Append(v);
    ASSERT_TRUE(puzzle.InitGrid(5, 5, 2, 2, &table));
    for (std::int16_t r = 0; r < 5; ++r)
        for (std::int16_t c = 0; c < 5; ++c)
            if ((r < 2) != (c < 2)) puzzle.SetColour(r, c, table[1]);
}

TEST(SolverPuzzle, ReadsCluesInOrderSkippingEmptyClueCells) {
    TCrossword puzzle;
    EmptyPuzzle(puzzle, {15, 0, 7, 4});
    puzzle.SetNumber(2, 0, 2);  // row 0: 2 then 1, the 1 nearest the grid
    puzzle.SetColour(2, 0, 7);
    puzzle.SetNumber(2, 1, 1);
    puzzle.SetColour(2, 1, 4);
    puzzle.SetNumber(1, 3, 3);  // column 1: one clue in the band row nearest the grid
    puzzle.SetColour(1, 3, 7);
    puzzle.SetNumber(0, 4, 1);  // column 2: a clue, then an empty clue cell
    puzzle.SetColour(0, 4, 4);
    TPuzzleLines lines;
    std::string why;
    ASSERT_TRUE(ReadPuzzleLines(puzzle, lines, why)) << why;
    EXPECT_EQ(lines.width, 3);
    EXPECT_EQ(lines.height, 3);
    EXPECT_EQ(lines.allowed, emptyBit | (1u << 2) | (1u << 3));
    EXPECT_EQ(lines.rows[0], (std::vector<TLineClue>{{2, 2}, {1, 3}}));
    EXPECT_TRUE(lines.rows[1].empty());
    EXPECT_EQ(lines.columns[1], (std::vector<TLineClue>{{3, 2}}));
    EXPECT_EQ(lines.columns[2], (std::vector<TLineClue>{{1, 3}}));
}

TEST(SolverPuzzle, ColoursReadBackAsTheirFirstPosition) {
    TCrossword puzzle;
    EmptyPuzzle(puzzle, {15, 0, 7, 7, 15});
    puzzle.SetNumber(2, 1, 1);
    puzzle.SetColour(2, 1, 7);   // position 3 repeats 7 and reads as position 2
    puzzle.SetNumber(3, 1, 1);
    puzzle.SetColour(3, 1, 0);   // the empty colour: a clue no run can match
    puzzle.SetNumber(4, 1, 1);
    puzzle.SetColour(4, 1, 15);  // the undecided colour: no run either
    TPuzzleLines lines;
    std::string why;
    ASSERT_TRUE(ReadPuzzleLines(puzzle, lines, why)) << why;
    EXPECT_EQ(lines.allowed, emptyBit | (1u << 2));
    EXPECT_EQ(lines.rows[0], (std::vector<TLineClue>{{1, 2}}));
    EXPECT_EQ(lines.rows[1], (std::vector<TLineClue>{{1, 0}}));
    EXPECT_EQ(lines.rows[2], (std::vector<TLineClue>{{1, 0}}));
}

TEST(SolverPuzzle, RefusesWhatItCannotSolve) {
    TCrossword puzzle;
    TPuzzleLines lines;
    std::string why;
    EXPECT_FALSE(ReadPuzzleLines(puzzle, lines, why));
    EXPECT_EQ(why, "no puzzle grid");
    EmptyPuzzle(puzzle, {15, 0, 7});
    puzzle.cwType = 1;
    EXPECT_FALSE(ReadPuzzleLines(puzzle, lines, why));
    EXPECT_EQ(why, "not a standard puzzle (kind 1)");
}

TEST(SolverPuzzle, PlayerCellsLeaveUndecidedCellsOpen) {
    TCrossword puzzle;
    EmptyPuzzle(puzzle, {15, 0, 7, 4});
    puzzle.SetColour(2, 2, 7);
    puzzle.SetColour(2, 3, 0);
    TPuzzleLines lines;
    std::string why;
    ASSERT_TRUE(ReadPuzzleLines(puzzle, lines, why));
    const TCellGrid cells = PlayerCells(puzzle, lines);
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0], 1u << 2);
    EXPECT_EQ(cells[1], emptyBit);
    EXPECT_EQ(cells[2], lines.allowed);
    EXPECT_EQ(GridCellPos(puzzle, 0), TCellPos(2, 2));
    EXPECT_EQ(GridCellPos(puzzle, 5), TCellPos(3, 4));
}

TEST(SolverPuzzle, BuiltPuzzleReadsBackAsItsPicture) {
    TPuzzleSource source;
    std::string error;
    ASSERT_TRUE(ParsePuzzleSource("ink r red\nink b blue\nrrb.\n.b.r\nbbbb\n", source, error)) << error;
    TColourTable table(16);
    for (std::int16_t v : source.colours) table.Append(v);
    TCrossword puzzle;
    ASSERT_TRUE(BuildPuzzle(puzzle, source.picture, table));
    EXPECT_EQ(puzzle.fixedRows, 2);  // column 1: blue, blue
    EXPECT_EQ(puzzle.fixedCols, 2);  // row 1: red 2, blue 1
    EXPECT_EQ(puzzle.rows, 5);
    EXPECT_EQ(puzzle.cols, 6);
    EXPECT_EQ(puzzle.GetNumber(2, 0), 2);
    EXPECT_EQ(puzzle.GetColour(2, 0), 2);
    EXPECT_EQ(puzzle.GetNumber(4, 0), 0);  // row 3's one clue sits nearest the grid
    EXPECT_EQ(puzzle.GetColour(4, 0), 0);
    EXPECT_EQ(puzzle.GetNumber(4, 1), 4);
    EXPECT_EQ(puzzle.GetColour(4, 1), 1);
    EXPECT_EQ(puzzle.GetColour(3, 2), 15);
    TPuzzleLines lines;
    ASSERT_TRUE(ReadPuzzleLines(puzzle, lines, error));
    const TPuzzleLines expected = LinesOfSource(source);
    EXPECT_EQ(lines.rows, expected.rows);
    EXPECT_EQ(lines.columns, expected.columns);
    EXPECT_EQ(lines.allowed, expected.allowed);
}

TEST(SolverPuzzle, RefusesPicturesTheModelCannotHold) {
    TCrossword puzzle;
    TColourTable table(16);
    for (std::int16_t v : {15, 0, 7}) table.Append(v);
    EXPECT_FALSE(BuildPuzzle(puzzle, TPicture{}, table));
    EXPECT_FALSE(BuildPuzzle(puzzle, TPicture{2, 1, {1, 3}}, table));  // colour 3 is not in the table
    EXPECT_FALSE(BuildPuzzle(puzzle, TPicture{2000, 1000, std::vector<std::uint8_t>(2'000'000, 1)}, table));
    EXPECT_FALSE(puzzle.HasGrid());
}

TEST(PuzzleSource, RefusesTextThatIsNoPicture) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "no picture"},
        {"##\n#\n", "line 2: row of another width"},
        {"ink r rosy\n", "line 1: expected an ink character and a colour"},
        {"ink r red\nink r blue\n", "line 2: ink drawn twice"},
        {"empty 16\n", "line 1: expected a colour"},
        {"#x\n", "picture row 1: 'x' is no ink"},
        {"#.\n; late\n", "line 2: header line after the picture"},
        {"frame 3\n", "line 1: unknown line"},
        {"ink c palegray\nc\n", "ink 'c' has a colour already used"},
        {"empty 7\n#\n", "ink '#' has a colour already used"},
    };
    for (const auto& c : cases) {
        TPuzzleSource source;
        std::string error;
        EXPECT_FALSE(ParsePuzzleSource(c.text, source, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(PuzzleSource, ReadsHeaderColoursAndPicture) {
    TPuzzleSource source;
    std::string error;
    ASSERT_TRUE(ParsePuzzleSource("; Flag\n;  by us\nundecided 8\nempty yellow\nink x 2\n\nx.\n.x\n", source, error));
    EXPECT_EQ(source.header, (std::vector<std::string>{"; Flag", ";  by us"}));
    EXPECT_EQ(source.colours, (std::vector<std::int16_t>{8, 6, 2}));
    EXPECT_EQ(source.picture.cells, (std::vector<std::uint8_t>{2, 1, 1, 2}));
}

}  // namespace
