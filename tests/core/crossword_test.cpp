// Tests of the puzzle model: its states, cell fields, colour positions and areas.
#include "core/crossword.h"

#include <gtest/gtest.h>

namespace {

// The arrays cannot be copied, so tables are built in place.
struct TTable : TColourTable {
    TTable(std::initializer_list<std::int16_t> values) : TColourTable(16) {
        for (std::int16_t v : values) Append(v);
    }
};

void ExpectEmpty(const TCrossword& p) {
    EXPECT_FALSE(p.HasGrid());
    EXPECT_EQ(p.rows, 2);
    EXPECT_EQ(p.cols, 2);
    EXPECT_EQ(p.fixedRows, 1);
    EXPECT_EQ(p.fixedCols, 1);
    EXPECT_EQ(p.colourCount, 0);
    EXPECT_EQ(p.colours->Count(), 0);
    EXPECT_EQ(p.isLoaded, 0);
    EXPECT_EQ(p.isModified, 0);
}

TEST(Crossword, FreshModelIsEmpty) {
    TCrossword p;
    ExpectEmpty(p);
    EXPECT_EQ(p.cwType, 0);
    EXPECT_EQ(p.isSolved, 0);
}

TEST(Crossword, ClearKeepsKindAndSolvedFlag) {
    TCrossword p;
    const TTable bw{15, 0, 7};
    ASSERT_TRUE(p.InitGrid(4, 5, 1, 2, &bw));
    p.cwType = 3;
    p.isSolved = 1;
    p.isLoaded = 1;
    p.SetColour(2, 3, 7);
    p.Clear();
    ExpectEmpty(p);
    EXPECT_EQ(p.cwType, 3);
    EXPECT_EQ(p.isSolved, 1);
}

TEST(Crossword, InitGridAppendsSourceTableAndFillsUndecided) {
    TCrossword p;
    p.colours->Append(4);
    const TTable bw{15, 0, 7};
    ASSERT_TRUE(p.InitGrid(3, 4, 1, 2, &bw));
    ASSERT_EQ(p.colourCount, 4);
    const std::int16_t expected[] = {4, 15, 0, 7};
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*p.colours)[i], expected[i]);
    EXPECT_EQ(p.rows, 3);
    EXPECT_EQ(p.cols, 4);
    EXPECT_EQ(p.fixedRows, 1);
    EXPECT_EQ(p.fixedCols, 2);
    EXPECT_EQ(p.isModified, 0);
    ASSERT_TRUE(p.HasGrid());
    for (std::int16_t r = 0; r < 3; ++r) {
        for (std::int16_t c = 0; c < 4; ++c) EXPECT_EQ(p.GetCell(r, c), 4u) << r << "," << c;
    }
}

TEST(Crossword, SettersChangeOnlyTheirField) {
    TCrossword p;
    const TTable bw{15, 0, 7};
    ASSERT_TRUE(p.InitGrid(3, 3, 1, 1, &bw));
    p.SetNumber(0, 1, 5);
    p.SetMark(0, 1, 1);
    EXPECT_EQ(p.isModified, 1);
    p.SetColour(0, 1, 7);  // painting a circled clue keeps the circle
    EXPECT_EQ(p.GetMark(0, 1), 1);
    EXPECT_EQ(p.GetNumber(0, 1), 5);
    p.SetMark(0, 1, 0);
    EXPECT_EQ(p.GetColour(0, 1), 7);
    EXPECT_EQ(p.GetNumber(0, 1), 5);
    p.SetNumber(0, 1, -1);
    p.SetMark(0, 1, 1);
    EXPECT_EQ(p.GetNumber(0, 1), -1);
    EXPECT_EQ(p.GetCell(0, 1), 0xFFFF0107u);
    EXPECT_EQ(p.GetCell(0, 2), 15u);  // the neighbour is untouched
}

TEST(Crossword, ColourPosFindsTheFirstEqualEntry) {
    TCrossword p;
    const TTable table{15, 0, 7, 15};
    ASSERT_TRUE(p.InitGrid(3, 3, 1, 1, &table));
    p.SetColour(1, 1, (*p.colours)[3]);
    EXPECT_EQ(p.ColourPos(p.GetColour(1, 1)), 0);
    EXPECT_EQ(p.ColourPos(7), 2);
    EXPECT_EQ(p.ColourPos(9), ivxFail);
    EXPECT_EQ(static_cast<std::int16_t>(p.ColourPos(9)), -1);
}

TEST(Crossword, AreaOfFollowsTheClueBands) {
    TCrossword p;
    const TTable bw{15, 0, 7};
    ASSERT_TRUE(p.InitGrid(5, 6, 2, 3, &bw));
    const struct {
        std::int16_t row, col;
        TAreaKind area;
    } cases[] = {
        {0, 0, akCorner},      {1, 2, akCorner},     {0, 3, akColumnClues}, {1, 5, akColumnClues},
        {2, 0, akRowClues},    {4, 2, akRowClues},   {2, 3, akGrid},        {4, 5, akGrid},
    };
    for (const auto& c : cases) EXPECT_EQ(p.AreaOf(TCellPos(c.row, c.col)), c.area) << c.row << "," << c.col;
}

TEST(CellPos, NoCellAndComparison) {
    const TCellPos none;
    EXPECT_EQ(none.row, -1);
    EXPECT_EQ(none.col, -1);
    TCellPos pos(3, 4);
    EXPECT_TRUE(pos != none);
    pos = none;
    EXPECT_TRUE(pos == none);
    EXPECT_FALSE(TCellPos(3, 4) == TCellPos(4, 3));
}

}  // namespace
