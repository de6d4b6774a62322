// Tests of hints: the line and cell they name, broken lines, and what they say when nothing is
// forced.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/hint.h"
#include "core/puzzle_source.h"

namespace {

struct TCase {
    const char* what;
    const char* picture;  // the solution, from which the clues come
    const char* player;   // the player's cells: "?" undecided, "." empty, any other ink
    const char* text;
};

TCellGrid PlayerGrid(const TPuzzleLines& lines, const std::string& player) {
    TCellGrid cells;
    for (char c : player) {
        if (c == '\n') continue;
        cells.push_back(c == '?' ? lines.allowed : c == '.' ? emptyBit : c == 'g' ? TCellMask{1u << 3} : TCellMask{1u << 2});
    }
    return cells;
}

std::string HintFor(const TCase& c, const std::vector<std::string>& names = {}) {
    TPuzzleSource source;
    std::string error;
    EXPECT_TRUE(ParsePuzzleSource(c.picture, source, error)) << error;
    const TPuzzleLines lines = LinesOfSource(source);
    const TCellGrid cells = PlayerGrid(lines, c.player);
    EXPECT_EQ(cells.size(), source.picture.cells.size()) << c.what;
    return HintText(lines, FindHint(lines, cells), names);
}

TEST(Hint, NamesTheLineItsCluesAndTheCell) {
    const TCase cases[] = {
        {"a full row", "###\n#..\n", "???\n???\n", "Row 1 (3 in 3 cells): column 1 must be inked"},
        {"the first line that decides", "...\n#.#\n#..\n", ".??\n???\n???\n",
         "Row 1 (no clue in 3 cells): column 2 must be empty"},
        {"a column when no row decides", "#.\n#.\n", "??\n??\n", "Column 1 (2 in 2 cells): row 1 must be inked"},
        {"a run that just fits", "##.##\n.....\n", "?????\n.....\n", "Row 1 (2 2 in 5 cells): column 1 must be inked"},
        {"the player's cells count", ".##\n...\n", ".??\n...\n", "Row 1 (2 in 3 cells): column 2 must be inked"},
        {"only a trial decides", "...#\n##..\n.##.\n..##\n", "????\n????\n????\n????\n",
         "Row 1, column 1 must be empty: if it were inked, Column 2 (2 in 4 cells) could not be completed"},
    };
    for (const TCase& c : cases) EXPECT_EQ(HintFor(c), c.text) << c.what;
}

TEST(Hint, SaysWhichLineCannotBeCompleted) {
    const TCase cases[] = {
        {"an inked cell in a row without clues", "...\n###\n", "?#?\n???\n",
         "Row 1 (no clue in 3 cells) cannot be completed"},
        {"a run too long for its clue", "##.\n...\n", "###\n...\n", "Row 1 (2 in 3 cells) cannot be completed"},
        {"a column the rows break", "#..\n#..\n", "#..\n.#.\n", "Column 1 (2 in 2 cells) cannot be completed"},
    };
    for (const TCase& c : cases) EXPECT_EQ(HintFor(c), c.text) << c.what;
}

TEST(Hint, SaysWhenNothingIsForced) {
    const TCase cases[] = {
        {"a solved picture", "#.\n.#\n", "#.\n.#\n", "Every cell is decided"},
        {"a diagonal either way", "#.\n.#\n", "??\n??\n", "The clues force no further cell: only a guess goes on"},
    };
    for (const TCase& c : cases) EXPECT_EQ(HintFor(c), c.text) << c.what;
}

TEST(Hint, GivesUpBeyondItsBound) {
    TPuzzleSource source;
    std::string error;
    ASSERT_TRUE(ParsePuzzleSource("##.\n.##\n", source, error));
    const TPuzzleLines lines = LinesOfSource(source);
    const THint hint = FindHint(lines, TCellGrid(6, lines.allowed), 1);
    EXPECT_EQ(hint.kind, THintKind::gaveUp);
    EXPECT_EQ(HintText(lines, hint), "No hint found in time");
}

TEST(Hint, NamesColoursInAColourPuzzle) {
    const TCase c = {"a red and a green run", "ink r red\nink g green\nrrg\n...\n", "???\n...\n",
                     "Row 1 (2 red, 1 green in 3 cells): column 1 must be red"};
    EXPECT_EQ(HintFor(c, {"", "", "red", "green"}), c.text);
    EXPECT_EQ(HintFor(c), "Row 1 (2 colour 2, 1 colour 3 in 3 cells): column 1 must be colour 2");
}

}  // namespace
