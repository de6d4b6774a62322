// Tests of clue matching: lines drawn as text, matched as a row and as a column, and the
// statuses of a whole puzzle with its completion test.
#include "core/line_status.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Colour letters of the pictures and their colour values: '?' undecided, '.' empty, inks
// b(lack) r(ed) g(reen) u (blue).
constexpr char letters[] = "?.brgu";
constexpr std::int16_t values[] = {15, 0, 7, 2, 4, 1};

std::int16_t ValueOf(char letter) {
    return values[std::string(letters).find(letter)];
}

// Clue cells as written in the band, far from the grid first: "2b" a black 2, "0r" a red cell
// without a number, "-" an empty cell without a number.
std::vector<std::string> Clues(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> clues;
    for (std::string clue; in >> clue;) clues.push_back(clue);
    if (clues.empty()) clues.push_back("-");
    return clues;
}

// A puzzle holding the line in its one grid row, or in its one grid column when asColumn.
void BuildLine(TCrossword& p, const std::string& clueText, const std::string& cells, bool asColumn) {
    const std::vector<std::string> clues = Clues(clueText);
    TColourTable table(16);
    for (std::int16_t v : values) table.Append(v);
    const auto band = static_cast<std::int16_t>(clues.size());
    const auto length = static_cast<std::int16_t>(band + cells.size());
    ASSERT_TRUE(asColumn ? p.InitGrid(length, 2, band, 1, &table) : p.InitGrid(2, length, 1, band, &table));
    auto put = [&](std::int16_t along, std::int16_t colour, std::int16_t number) {
        const std::int16_t r = asColumn ? along : 1;
        const std::int16_t c = asColumn ? 1 : along;
        p.SetColour(r, c, colour);
        p.SetNumber(r, c, number);
    };
    for (std::int16_t i = 0; i < band; ++i) {
        const std::string& clue = clues[static_cast<std::size_t>(i)];
        if (clue == "-") {
            put(i, ValueOf('.'), 0);
        } else {
            put(i, ValueOf(clue.back()), static_cast<std::int16_t>(std::stoi(clue.substr(0, clue.size() - 1))));
        }
    }
    for (std::size_t i = 0; i < cells.size(); ++i)
        put(static_cast<std::int16_t>(band + i), ValueOf(cells[i]), 0);
}

struct TLineCase {
    const char* clues;
    const char* cells;
    TLineStatus expected;
};

const TLineCase lineCases[] = {
    // Clues 2 1 in one ink.
    {"2b 1b", "bb.b.", lsSolved},
    {"2b 1b", "bbb..", lsWrong},
    {"2b 1b", "bb?b.", lsUndecided},
    {"2b 1b", "?????", lsUndecided},
    {"2b 1b", "b.bb.", lsWrong},   // runs in the wrong order
    {"2b 1b", ".bb.b", lsSolved},
    {"2b 1b", "bb...", lsWrong},   // a clue left over
    {"2b 1b", "bb.b.b", lsWrong},  // a run too many
    // Two runs of one colour need a gap, or they make one longer run.
    {"2b 1b", "bbb", lsWrong},
    // No clue: solved when all empty.
    {"", "...", lsSolved},
    {"", ".b.", lsWrong},
    {"", ".?.", lsUndecided},
    // Empty clue cells between the clues read as no gap at all.
    {"2b - 1b", "bb.b.", lsSolved},
    {"- 2b - - 1b -", "bb.b.", lsSolved},
    // A clue cell whose number is 0 holds no clue, whatever its colour.
    {"2b 0r 1b", "bb.b.", lsSolved},
    {"0b", "...", lsSolved},
    // Colour runs may touch.
    {"2r 1u", "rru", lsSolved},
    {"2r 1u", ".rru", lsSolved},
    {"2r 1u", "rrru", lsWrong},
    {"2r 1g", "rru", lsWrong},  // the blue run has a green clue
    {"1r 1g", "rg", lsSolved},
    {"1r 1g", "ug", lsWrong},  // blue follows green without a gap but has no clue
    {"1r 1g", "gr", lsWrong},
    // Runs of one colour with another between.
    {"1b 1r 1b", "brb", lsSolved},
    {"1b 1r 1b", "b.r.b", lsSolved},
    {"1b 1b", "b.b", lsSolved},
};

class LineStatusTable : public testing::TestWithParam<TLineCase> {};

TEST_P(LineStatusTable, AsRowAndAsColumn) {
    const TLineCase& c = GetParam();
    for (const bool asColumn : {false, true}) {
        TCrossword p;
        BuildLine(p, c.clues, c.cells, asColumn);
        const TCellPos somewhere = asColumn ? TCellPos(p.fixedRows, 1) : TCellPos(1, p.fixedCols);
        EXPECT_EQ(LineStatus(p, asColumn ? lnColumn : lnRow, somewhere), c.expected)
            << (asColumn ? "column" : "row") << " clues \"" << c.clues << "\" cells \"" << c.cells << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, LineStatusTable, testing::ValuesIn(lineCases));

// Lines nobody has played yet are matched on opening from their clues alone; with early mistakes
// that must agree with matching their cells.
TEST(LineStatuses, UnplayedLinesAreWrongEarlyExactlyWhenTheirCluesCannotFit) {
    const TLineCase cases[] = {
        {"2b 1b", "????", lsUndecided}, {"2b 1b", "???", lsWrong},      {"2r 1u", "???", lsUndecided},
        {"2r 2r", "????", lsWrong},     {"1b 1r 1b", "???", lsUndecided}, {"", "??", lsUndecided},
        {"0b 3b", "??", lsWrong},       {"- 2b - 2b", "?????", lsUndecided},
    };
    for (const TLineCase& c : cases)
        for (const bool asColumn : {false, true}) {
            TCrossword p;
            BuildLine(p, c.clues, c.cells, asColumn);
            p.cwType = 0;
            TLineStatuses statuses;
            statuses.Start(p);
            statuses.MatchAll(p, true);
            const TCellPos somewhere = asColumn ? TCellPos(p.fixedRows, 1) : TCellPos(1, p.fixedCols);
            const TLineStatus matched = asColumn ? statuses.Column(0) : statuses.Row(0);
            EXPECT_EQ(matched, c.expected) << "clues \"" << c.clues << "\" in " << c.cells;
            EXPECT_EQ(matched, LineStatus(p, asColumn ? lnColumn : lnRow, somewhere, true)) << c.clues;
        }
}

// A large puzzle is surveyed in bands of rows: a cell played in any band marks its column.
TEST(LineStatuses, CellsPlayedInEveryPartOfALargeGridCount) {
    TCrossword p;
    TColourTable table(16);
    for (std::int16_t v : {15, 0, 7}) table.Append(v);
    ASSERT_TRUE(p.InitGrid(801, 801, 1, 1, &table));
    for (const std::int16_t at : {1, 333, 555, 800}) p.SetColour(at, static_cast<std::int16_t>(801 - at), 7);
    for (const bool early : {false, true}) {
        TLineStatuses statuses;
        statuses.Start(p);
        statuses.MatchAll(p, early);
        for (std::int16_t i = 1; i < 801; ++i) {
            ASSERT_EQ(statuses.Row(i - 1), LineStatus(p, lnRow, TCellPos(i, 1), early)) << "row " << i;
            ASSERT_EQ(statuses.Column(i - 1), LineStatus(p, lnColumn, TCellPos(1, i), early)) << "column " << i;
        }
    }
}

TEST(LineStatus, RepeatedTableEntryReadsAsTheFirst) {
    // Table 15, 0, 7, 15: a cell painted with position 3 reads back as undecided.
    TCrossword p;
    TColourTable table(16);
    for (std::int16_t v : {15, 0, 7, 15}) table.Append(v);
    ASSERT_TRUE(p.InitGrid(2, 2, 1, 1, &table));
    p.SetColour(1, 1, 15);
    EXPECT_EQ(LineStatus(p, lnRow, TCellPos(1, 1)), lsUndecided);
}

TEST(LinesAreMatched, OnlyStandardPuzzlesInPlayModeWithSigns) {
    TCrossword p;
    EXPECT_TRUE(LinesAreMatched(p, false, 8));
    EXPECT_FALSE(LinesAreMatched(p, true, 8));
    EXPECT_FALSE(LinesAreMatched(p, false, 0));
    p.cwType = 1;
    EXPECT_FALSE(LinesAreMatched(p, false, 8));
}

// A 2 x 2 black-and-white picture: clue 1 on each row, 2 on column 0 and none on column 1.
class LineStatusesTest : public testing::Test {
protected:
    void SetUp() override {
        TColourTable table(16);
        for (std::int16_t v : {15, 0, 7}) table.Append(v);
        ASSERT_TRUE(p.InitGrid(3, 3, 1, 1, &table));
        p.SetNumber(0, 1, 2);
        p.SetColour(0, 1, 7);
        p.SetColour(0, 2, 0);
        for (std::int16_t r : {1, 2}) {
            p.SetNumber(r, 0, 1);
            p.SetColour(r, 0, 7);
        }
        statuses.Start(p);
    }

    TLineChange Paint(std::int16_t r, std::int16_t c, std::int16_t colour) {
        p.SetColour(r, c, colour);
        return statuses.Update(p, TCellPos(r, c));
    }

    TCrossword p;
    TLineStatuses statuses;
};

TEST_F(LineStatusesTest, StartsUndecided) {
    ASSERT_TRUE(statuses.IsStarted());
    EXPECT_EQ(statuses.Row(1), lsUndecided);
    EXPECT_EQ(statuses.Column(1), lsUndecided);
    EXPECT_FALSE(statuses.AllSolved());
}

TEST_F(LineStatusesTest, LastSolvedLineSolvesThePicture) {
    EXPECT_FALSE(Paint(1, 1, 7).pictureSolved);
    EXPECT_FALSE(Paint(1, 2, 0).pictureSolved);
    EXPECT_FALSE(Paint(2, 2, 0).pictureSolved);
    const TLineChange last = Paint(2, 1, 7);
    EXPECT_TRUE(last.rowChanged);
    EXPECT_TRUE(last.columnChanged);
    EXPECT_TRUE(last.pictureSolved);
    EXPECT_TRUE(statuses.AllSolved());

    // Matching the same cell again changes nothing, so nothing is announced again.
    const TLineChange again = statuses.Update(p, TCellPos(2, 1));
    EXPECT_FALSE(again.rowChanged || again.columnChanged || again.pictureSolved);

    // Spoiling and mending a line announces the picture once more.
    const TLineChange spoilt = Paint(2, 2, 7);
    EXPECT_EQ(spoilt.row, lsWrong);
    EXPECT_EQ(spoilt.column, lsWrong);
    EXPECT_FALSE(statuses.AllSolved());
    EXPECT_TRUE(Paint(2, 2, 0).pictureSolved);
}

TEST_F(LineStatusesTest, ClearForgetsEverything) {
    statuses.Clear();
    EXPECT_FALSE(statuses.IsStarted());
    EXPECT_FALSE(statuses.AllSolved());
}

}  // namespace
