// The view on a real frame and client: a puzzle file opened in the program's calling order,
// what WM_PAINT shows, scrolling both ways and a window larger than the picture.
#include "tests/view/view_fixture.h"

namespace {

class WindowViewTest : public ViewTest {
protected:
    void Open(LONG cx, LONG cy) {
        OpenWindow(cx, cy);
        ASSERT_TRUE(LoadData("arrow.gdr"));
        ShowPuzzle();
        C = cells.cellPixels;
        ASSERT_GT(C, 4);
    }
    // The picture's pixel that the window should show at (x, y), or the window background.
    ULONG Expected(LONG x, LONG y) const {
        const LONG M = cells.signWidth, H = cells.clientRect.yTop, W = cells.clientRect.xRight;
        const LONG FR = cells.puzzle->fixedRows, FC = cells.puzzle->fixedCols;
        const LONG X0 = FC * C + M, Yt = H - FR * C - M;
        const LONG fc = cells.firstVisible.col, fr = cells.firstVisible.row;
        const LONG X1 = X0 + std::min(C * (cells.puzzle->cols - fc), W - X0) + 1;
        const LONG Yb = Yt - std::min((cells.puzzle->rows - fr) * C, Yt) - 1;
        if ((x < X0 && y >= Yt) || x >= X1 || y < Yb) return Rgb(SYSCLR_WINDOW);
        const LONG bx = x < X0 ? x : x - X0 + fc * C + M;
        const LONG by = y >= Yt ? y - H + cells.bitmapSize.cy : y - Yt + (cells.puzzle->rows - fr) * C + 1;
        return PicturePel(bx, by);
    }
    void ExpectWindowShowsThePicture() {
        RECTL rect;
        WinQueryWindowRect(client, &rect);
        int wrong = 0;
        for (LONG y = 0; y < rect.yTop; ++y)
            for (LONG x = 0; x < rect.xRight; ++x)
                if (WindowPel(x, y) != Expected(x, y) && ++wrong <= 3) ADD_FAILURE() << "pixel " << x << ", " << y;
        EXPECT_EQ(wrong, 0);
    }
    // The interior colour the window shows for the grid cell at grid position (i, j) on screen.
    ULONG ShownCell(LONG i, LONG j) const {
        const LONG M = cells.signWidth, H = cells.clientRect.yTop;
        const LONG x = M + cells.puzzle->fixedCols * C + j * C + 2;
        const LONG y = H - 1 - M - cells.puzzle->fixedRows * C - i * C - 2;
        return WindowPel(x, y);
    }
    void Scroll(ULONG msg, USHORT command) {
        WinSendMsg(client, msg, MPFROMSHORT(msg == WM_HSCROLL ? FID_HORZSCROLL : FID_VERTSCROLL),
                   MPFROM2SHORT(0, command));
        pmtest::Pump();
    }

    LONG C = 0;
};

TEST_F(WindowViewTest, AnOpenedPuzzleIsPaintedFromItsPicture) {
    settings.signSize = 3;
    Open(400, 300);
    EXPECT_EQ(cells.signWidth, 3);
    EXPECT_EQ(cells.firstVisible.row, 4);
    EXPECT_EQ(cells.firstVisible.col, 5);
    ExpectWindowShowsThePicture();
    // The grid starts undecided; the top-left corner is blank.
    EXPECT_EQ(ShownCell(0, 0), Rgb(CLR_PALEGRAY));
    EXPECT_EQ(WindowPel(cells.signWidth + 2, cells.clientRect.yTop - cells.signWidth - 2), Rgb(SYSCLR_WINDOW));
}

TEST_F(WindowViewTest, ScrollingBothWaysShowsTheMovedPartsOnly) {
    Open(0, 0);
    ResizeClient(5 * C + 3 * C, 4 * C + 3 * C);  // the clue bands and three cells each way
    cells.puzzle->SetColour(5, 7, 7);          // grid cell (1, 2) inked in the model ...
    cells.DrawCell(TCellPos(5, 7));            // ... and in the picture
    const RECTL whole{0, 0, cells.bitmapSize.cx, cells.bitmapSize.cy};
    GpiSetViewingLimits(cells.hpsMem, &whole);
    WinInvalidateRect(client, nullptr, FALSE);
    pmtest::Pump();
    EXPECT_EQ(ShownCell(1, 2), Rgb(CLR_NEUTRAL));

    pmtest::ScrollBarState bar;
    ASSERT_TRUE(pmtest::ScrollBar(cells.hwndHScroll, bar));
    EXPECT_TRUE(bar.enabled);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(cells.scrollCol, 1);
    EXPECT_EQ(cells.scrollRow, 1);
    EXPECT_EQ(cells.firstVisible.col, 6);
    EXPECT_EQ(cells.firstVisible.row, 5);
    ASSERT_TRUE(pmtest::ScrollBar(cells.hwndHScroll, bar));
    EXPECT_EQ(bar.position, 1);
    EXPECT_EQ(ShownCell(0, 1), Rgb(CLR_NEUTRAL));
    ExpectWindowShowsThePicture();

    Scroll(WM_HSCROLL, SB_PAGERIGHT);
    Scroll(WM_VSCROLL, SB_PAGEDOWN);
    ExpectWindowShowsThePicture();
    Scroll(WM_HSCROLL, SB_LINELEFT);
    Scroll(WM_VSCROLL, SB_LINEUP);
    ExpectWindowShowsThePicture();
}

TEST_F(WindowViewTest, AWindowLargerThanThePictureShowsBackgroundAroundIt) {
    Open(600, 500);
    pmtest::ScrollBarState bar;
    ASSERT_TRUE(pmtest::ScrollBar(cells.hwndHScroll, bar));
    EXPECT_FALSE(bar.enabled);
    ASSERT_TRUE(pmtest::ScrollBar(cells.hwndVScroll, bar));
    EXPECT_FALSE(bar.enabled);
    EXPECT_EQ(cells.scrollCol, 0);
    EXPECT_EQ(cells.scrollRow, 0);
    ExpectWindowShowsThePicture();
    EXPECT_EQ(WindowPel(599, 250), Rgb(SYSCLR_WINDOW));
    EXPECT_EQ(WindowPel(10, 0), Rgb(SYSCLR_WINDOW));
}

TEST_F(WindowViewTest, ClosedPuzzlePaintsAnEmptyWindow) {
    Open(300, 200);
    cells.puzzle->Clear();
    cells.DestroySurface();
    WinInvalidateRect(client, nullptr, FALSE);
    pmtest::Pump();
    EXPECT_EQ(WindowPel(100, 100), Rgb(SYSCLR_WINDOW));
    EXPECT_EQ(WindowPel(1, 198), Rgb(SYSCLR_WINDOW));
}

}  // namespace

namespace {

class CellSizeTest : public ViewTest {
protected:
    LONG CellSizeOf(std::int16_t gridRows, std::int16_t gridCols, std::int16_t cwType) {
        BuildPuzzle(*cells.puzzle, static_cast<std::int16_t>(gridRows + 2), static_cast<std::int16_t>(gridCols + 2), 2, 2);
        cells.puzzle->cwType = cwType;
        cells.ComputeCellSize(client);
        return cells.cellPixels;
    }
};

TEST_F(CellSizeTest, TheSampleGrowsWithTheDigitsOfTheLargerGridSide) {
    OpenWindow(200, 200);
    const LONG one = CellSizeOf(9, 3, 0);
    EXPECT_EQ(CellSizeOf(3, 9, 0), one);
    const LONG two = CellSizeOf(10, 3, 0);
    EXPECT_GT(two, one);
    EXPECT_EQ(CellSizeOf(99, 99, 0), two);
    EXPECT_GT(CellSizeOf(100, 5, 0), two);
    // Lettered puzzles are sized by "WW" whatever their size.
    const LONG letters = CellSizeOf(3, 3, 1);
    EXPECT_EQ(CellSizeOf(120, 120, 1), letters);
    EXPECT_GE(letters, two);
    // A larger font gives larger cells.
    settings.fattrs.lMaxBaselineExt = 40;
    EXPECT_GT(CellSizeOf(9, 3, 0), one);
}

}  // namespace
