// The hit test and the cell-to-window mapping as tables of points, with lines, borders, sign
// strips and scrolled bands.
#include <gtest/gtest.h>

#include "tests/view/puzzle_builder.h"
#include "view/cells_window.h"

namespace {

// 7 x 8 cells with 2 clue rows and 3 clue columns, 10-pixel cells, 3-pixel sign strips, in a
// 120 x 100 client: xg = 33, yg = 76, the grid's right border at x = 83, its bottom at y = 26.
class HitTestTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildPuzzle(*cells.puzzle, 7, 8, 2, 3);
        cells.cellPixels = 10;
        cells.signWidth = 3;
        cells.clientRect = RECTL{0, 0, 120, 100};
        Scroll(0, 0);
    }
    void Scroll(LONG col, LONG row) {
        cells.scrollCol = col;
        cells.scrollRow = row;
        cells.firstVisible = TCellPos(static_cast<std::int16_t>(2 + row), static_cast<std::int16_t>(3 + col));
    }
    TCellsWnd cells;
};

struct HitCase {
    LONG scrollCol, scrollRow, x, y;
    TAreaKind kind;
    TCellPos pos;
    POINTL corner;
};

TEST_F(HitTestTest, PointsGiveTheirAreaCellAndCorner) {
    const HitCase cases[] = {
        // Both border lines at once: the first grid cell, whose lower-left corner is below.
        {0, 0, 33, 76, akGrid, {2, 3}, {33, 66}},
        // Just inside the right and bottom border lines.
        {0, 0, 82, 27, akGrid, {6, 7}, {73, 26}},
        // On the right border line, on the bottom line, beyond both.
        {0, 0, 83, 50, akNone, {-1, -1}, {-1, -1}},
        {0, 0, 50, 26, akNone, {-1, -1}, {-1, -1}},
        {0, 0, 119, 10, akNone, {-1, -1}, {-1, -1}},
        // The sign strips are outside.
        {0, 0, 2, 50, akNone, {-1, -1}, {-1, -1}},
        {0, 0, 50, 97, akNone, {-1, -1}, {-1, -1}},
        // The corner, the column clues just below the top strip, the row clues.
        {0, 0, 10, 90, akCorner, {0, 0}, {3, 86}},
        {0, 0, 50, 96, akColumnClues, {0, 4}, {43, 86}},
        {0, 0, 20, 50, akRowClues, {4, 1}, {13, 46}},
        // A point on a vertical line belongs to the column right of it.
        {0, 0, 43, 50, akGrid, {4, 4}, {43, 46}},
        {0, 0, 42, 50, akGrid, {4, 3}, {33, 46}},
        // Scrolled by two columns and one row: the bands follow one direction each.
        {2, 1, 62, 50, akGrid, {5, 7}, {53, 46}},
        {2, 1, 63, 50, akNone, {-1, -1}, {-1, -1}},
        {2, 1, 50, 37, akGrid, {6, 4 + 2}, {43, 36}},
        {2, 1, 50, 36, akNone, {-1, -1}, {-1, -1}},
        {2, 1, 50, 90, akColumnClues, {0, 6}, {43, 86}},
        {2, 1, 20, 50, akRowClues, {5, 1}, {13, 46}},
        {2, 1, 10, 90, akCorner, {0, 0}, {3, 86}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scroll (" << c.scrollCol << ", " << c.scrollRow << ") point ("
                                          << c.x << ", " << c.y << ")");
        Scroll(c.scrollCol, c.scrollRow);
        TCellPos pos(7, 7);
        POINTL corner{7, 7};
        EXPECT_EQ(cells.HitTest(c.x, c.y, pos, corner), c.kind);
        EXPECT_EQ(pos.row, c.pos.row);
        EXPECT_EQ(pos.col, c.pos.col);
        EXPECT_EQ(corner.x, c.corner.x);
        EXPECT_EQ(corner.y, c.corner.y);
    }
}

struct WindowCase {
    LONG scrollCol, scrollRow;
    TCellPos pos;
    POINTL corner;
};

TEST_F(HitTestTest, CellsMapToTheirWindowCorner) {
    const WindowCase cases[] = {
        {0, 0, {2, 3}, {33, 66}},
        {0, 0, {0, 4}, {43, 86}},
        {0, 0, {4, 1}, {13, 46}},
        {0, 0, {6, 7}, {73, 26}},
        // Scrolled: columns and rows before the first visible ones are out of view.
        {2, 1, {0, 4}, {-1, -1}},
        {2, 1, {0, 5}, {33, 86}},
        {2, 1, {2, 1}, {-1, -1}},
        {2, 1, {4, 1}, {13, 56}},
        {2, 1, {3, 5}, {33, 66}},
        {2, 1, {2, 6}, {-1, -1}},
        // The corner takes both scroll positions.
        {2, 1, {1, 2}, {3, 86}},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scroll (" << c.scrollCol << ", " << c.scrollRow << ") cell ("
                                          << c.pos.row << ", " << c.pos.col << ")");
        Scroll(c.scrollCol, c.scrollRow);
        const POINTL corner = cells.CellToWindow(c.pos);
        EXPECT_EQ(corner.x, c.corner.x);
        EXPECT_EQ(corner.y, c.corner.y);
    }
}

TEST_F(HitTestTest, NoPuzzleHitsNothing) {
    cells.puzzle->Clear();
    TCellPos pos;
    POINTL corner;
    EXPECT_EQ(cells.HitTest(50, 50, pos, corner), akNone);
    EXPECT_EQ(cells.CellToWindow(TCellPos(3, 4)).x, -1);
}

}  // namespace
