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
        C = cells.CellPixels();
        ASSERT_GT(C, 4);
    }
    // The interior colour the window shows for the grid cell at grid position (i, j) on screen.
    ULONG ShownCell(LONG i, LONG j) const {
        const LONG M = cells.SignWidth(), H = cells.ClientRect().yTop;
        const LONG x = M + Puzzle().fixedCols * C + j * C + 2;
        const LONG y = H - 1 - M - Puzzle().fixedRows * C - i * C - 2;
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
    EXPECT_EQ(cells.SignWidth(), 3);
    EXPECT_EQ(FirstVisibleRow(), 4);
    EXPECT_EQ(FirstVisibleCol(), 5);
    ExpectWindowShowsThePicture();
    // The grid starts undecided; the top-left corner is blank.
    EXPECT_EQ(ShownCell(0, 0), Rgb(CLR_PALEGRAY));
    EXPECT_EQ(WindowPel(cells.SignWidth() + 2, cells.ClientRect().yTop - cells.SignWidth() - 2), Rgb(SYSCLR_WINDOW));
}

TEST_F(WindowViewTest, ScrollingBothWaysShowsTheMovedPartsOnly) {
    Open(0, 0);
    ResizeClient(5 * C + 3 * C, 4 * C + 3 * C);  // the clue bands and three cells each way
    // Grid cell (1, 2) inked by a move.
    TMove ink;
    ink.input = TMoveInput::place;
    ink.pos = TCellPos(5, 7);
    ink.colourPos = 2;
    cells.ShowMove(client, game.Apply(ink));
    pmtest::Pump();
    EXPECT_EQ(ShownCell(1, 2), Rgb(CLR_NEUTRAL));

    pmtest::ScrollBarState bar;
    ASSERT_TRUE(pmtest::ScrollBar(WinWindowFromID(frame, FID_HORZSCROLL), bar));
    EXPECT_TRUE(bar.enabled);
    Scroll(WM_HSCROLL, SB_LINERIGHT);
    Scroll(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(cells.ScrollCol(), 1);
    EXPECT_EQ(cells.ScrollRow(), 1);
    EXPECT_EQ(FirstVisibleCol(), 6);
    EXPECT_EQ(FirstVisibleRow(), 5);
    ASSERT_TRUE(pmtest::ScrollBar(WinWindowFromID(frame, FID_HORZSCROLL), bar));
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
    ASSERT_TRUE(pmtest::ScrollBar(WinWindowFromID(frame, FID_HORZSCROLL), bar));
    EXPECT_FALSE(bar.enabled);
    ASSERT_TRUE(pmtest::ScrollBar(WinWindowFromID(frame, FID_VERTSCROLL), bar));
    EXPECT_FALSE(bar.enabled);
    EXPECT_EQ(cells.ScrollCol(), 0);
    EXPECT_EQ(cells.ScrollRow(), 0);
    ExpectWindowShowsThePicture();
    EXPECT_EQ(WindowPel(599, 250), Rgb(SYSCLR_WINDOW));
    EXPECT_EQ(WindowPel(10, 0), Rgb(SYSCLR_WINDOW));
}

TEST_F(WindowViewTest, ClosedPuzzlePaintsAnEmptyWindow) {
    Open(300, 200);
    game.Close();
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
        BuildPuzzle(Model(), static_cast<std::int16_t>(gridRows + 2), static_cast<std::int16_t>(gridCols + 2), 2, 2);
        Model().cwType = cwType;
        StartGame();
        cells.ComputeCellSize(client);
        return cells.CellPixels();
    }
};

TEST_F(CellSizeTest, TheSampleGrowsWithTheDigitsOfTheLargerGridSide) {
    // An outline font four times wider than high: the digits' width decides whatever font the
    // machine draws it with.
    settings.fattrs.fsFontUse = FATTR_FONTUSE_OUTLINE;
    settings.fattrs.lMaxBaselineExt = 10;
    settings.fattrs.lAveCharWidth = 40;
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
    settings.fattrs.lMaxBaselineExt = 20;
    settings.fattrs.lAveCharWidth = 80;
    EXPECT_GT(CellSizeOf(9, 3, 0), one);
}

}  // namespace

namespace {

// The wheel and zoom, each followed by the window compared with the whole picture.
class WheelZoomTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        settings.signSize = 3;
        settings.fattrs.lMaxBaselineExt = 10;  // a font of the machine's, at a size of the test's
        OpenWindow(170, 150);
        ASSERT_TRUE(LoadData("arrow.gdr"));
        ShowPuzzle();
    }
    void Wheel(LONG delta, USHORT kc = KC_NONE, POINTL at = {60, 60}) {
        ASSERT_TRUE(pmtest::Wheel(client, at.x, at.y, delta, kc));
        pmtest::Pump();
    }
};

MRESULT WheelClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != WM_MOUSEWHEEL) return ViewClientProc(hwnd, msg, mp1, mp2);
    const auto delta = static_cast<SHORT>(SHORT1FROMMP(mp2));
    const USHORT kc = SHORT2FROMMP(mp2);
    TCellsWnd& cells = *Client().cells;
    if (kc & KC_CTRL)
        cells.Zoom(hwnd, delta > 0 ? TZoom::in : TZoom::out, static_cast<SHORT>(SHORT1FROMMP(mp1)),
                   static_cast<SHORT>(SHORT2FROMMP(mp1)));
    else
        cells.WheelScrolled(hwnd, delta, (kc & KC_SHIFT) != 0,
                            POINTL{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))});
    return 0;
}

TEST_F(WheelZoomTest, TheWheelScrollsByWholeCellsWithTheCluesFixed) {
    WinSubclassWindow(client, WheelClientProc);
    Wheel(-120);  // down a notch: three rows
    EXPECT_EQ(cells.ScrollRow(), 3);
    EXPECT_EQ(cells.ScrollCol(), 0);
    ExpectWindowShowsThePicture();
    Wheel(-40, KC_SHIFT);  // a third of a notch sideways: one column
    EXPECT_EQ(cells.ScrollCol(), 1);
    Wheel(-20, KC_SHIFT);  // half of that: nothing yet
    EXPECT_EQ(cells.ScrollCol(), 1);
    Wheel(-20, KC_SHIFT);
    EXPECT_EQ(cells.ScrollCol(), 2);
    ExpectWindowShowsThePicture();
    Wheel(1200);  // far up: clamped at the top
    EXPECT_EQ(cells.ScrollRow(), 0);
    ExpectWindowShowsThePicture();
}

TEST_F(WheelZoomTest, DeepClueBandsZoomOutUntilTheGridHasAQuarterOfTheWindow) {
    const auto bandsFit = [this] {
        const LONG C = cells.CellPixels(), M = cells.SignWidth();
        return 4 * (Puzzle().fixedCols * C + M) <= 3 * cells.ClientRect().xRight &&
               4 * (Puzzle().fixedRows * C + M) <= 3 * cells.ClientRect().yTop;
    };
    ASSERT_TRUE(bandsFit());
    cells.ZoomOutForGrid(client);
    EXPECT_EQ(settings.fattrs.lMaxBaselineExt, 10) << "bands that leave room change nothing";

    const LONG C = cells.CellPixels();
    ResizeClient(Puzzle().fixedCols * C, Puzzle().fixedRows * C);
    ASSERT_FALSE(bandsFit());
    cells.ZoomOutForGrid(client);
    pmtest::Pump();
    EXPECT_LT(cells.CellPixels(), C);
    EXPECT_TRUE(bandsFit() || settings.fattrs.lMaxBaselineExt == ZoomSizes()[0]) << "or the smallest step";
    ExpectWindowShowsThePicture();
}

TEST_F(WheelZoomTest, ZoomStepsTheFontKeepsThePointUnderThePointerAndFitsTheWindow) {
    WinSubclassWindow(client, WheelClientProc);
    const LONG before = cells.CellPixels();
    Wheel(120, KC_CTRL);
    EXPECT_EQ(settings.fattrs.lMaxBaselineExt, 11) << "the next step above 10 pixels";
    EXPECT_GT(cells.CellPixels(), before);
    ExpectWindowShowsThePicture();
    for (int i = 0; i < 6; ++i) Wheel(120, KC_CTRL);
    ASSERT_TRUE(WinIsWindowEnabled(WinWindowFromID(frame, FID_VERTSCROLL)));
    // The grid cell under the pointer stays under it.
    TCellPos pos;
    POINTL corner;
    const POINTL at{cells.ClientRect().xRight - 10, 12};
    ASSERT_EQ(cells.HitTest(at.x, at.y, pos, corner), akGrid);
    Wheel(120, KC_CTRL, at);
    TCellPos after;
    EXPECT_EQ(cells.HitTest(at.x, at.y, after, corner), akGrid);
    EXPECT_LE(std::abs(after.row - pos.row) + std::abs(after.col - pos.col), 2) << "near where it was";
    ExpectWindowShowsThePicture();

    // Room for the puzzle at any font's smallest step, with the scroll bars still there; the
    // picture fits the window they leave when they go.
    ResizeClient(380, 330);
    const LONG roomCx = 380 + WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    const LONG roomCy = 330 + WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL);
    cells.ZoomToFit(client);
    pmtest::Pump();
    EXPECT_LE(cells.PictureSize().cx, roomCx);
    EXPECT_LE(cells.PictureSize().cy, roomCy);
    EXPECT_EQ(cells.ClientRect().xRight, roomCx);
    EXPECT_EQ(cells.ClientRect().yTop, roomCy);
    EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(frame, FID_HORZSCROLL)));
    ExpectWindowShowsThePicture();
    cells.ZoomToActualSize(client);
    EXPECT_EQ(settings.fattrs.lMaxBaselineExt, 0) << "the font's own size";
}

// A clue band that would take more than three quarters of the window shows the lines of it
// nearest the grid; the wheel over it brings in the others, the wheel over the grid scrolls it.
TEST_F(WheelZoomTest, ABandTooDeepForTheWindowShowsTheLinesNearestTheGridAndTheWheelTheRest) {
    WinSubclassWindow(client, WheelClientProc);
    const LONG C = cells.CellPixels(), M = cells.SignWidth();
    const LONG FR = Puzzle().fixedRows, FC = Puzzle().fixedCols;
    ASSERT_EQ(FR, 4);
    ResizeClient(12 * C, 4 * C);
    const LONG H = cells.ClientRect().yTop;
    const LONG shown = (3 * H / 4 - M) / C;
    ASSERT_LT(shown, FR);
    EXPECT_EQ(cells.ShownBandRows(), shown);
    EXPECT_EQ(cells.FirstBandRow(), FR - shown) << "the rows nearest the grid";
    EXPECT_EQ(cells.ShownBandCols(), FC) << "the row clues fit";
    ExpectWindowShowsThePicture();

    const POINTL overBand{M + FC * C + C / 2, H - M - 2};
    TCellPos pos;
    POINTL corner;
    EXPECT_EQ(cells.HitTest(overBand.x, overBand.y, pos, corner), akColumnClues);
    EXPECT_EQ(pos.row, FR - shown);
    EXPECT_EQ(cells.CellToWindow(pos).y, corner.y);
    EXPECT_EQ(cells.CellToWindow(TCellPos(0, pos.col)).y, -1) << "cut off";

    Wheel(120, KC_NONE, overBand);  // three lines outward, as far as there are
    EXPECT_EQ(cells.FirstBandRow(), 0);
    EXPECT_EQ(cells.ScrollRow(), 0);
    ExpectWindowShowsThePicture();
    EXPECT_EQ(cells.HitTest(overBand.x, overBand.y, pos, corner), akColumnClues);
    EXPECT_EQ(pos.row, 0);

    Wheel(-120, KC_NONE, overBand);
    EXPECT_EQ(cells.FirstBandRow(), FR - shown);

    // A move whose column sign changes repaints the sign above the cut band.
    TMove ink;
    ink.input = TMoveInput::place;
    ink.pos = TCellPos(static_cast<std::int16_t>(FR), static_cast<std::int16_t>(FC));
    ink.colourPos = 2;
    const TMoveOutcome outcome = game.Apply(ink);
    ASSERT_TRUE(outcome.lines.columnChanged);
    cells.ShowMove(client, outcome);
    pmtest::Pump();
    ExpectWindowShowsThePicture();
    // The hover outline over the cut band goes without a trace.
    const POINTL overGrid{M + FC * C + C + 2, 2};
    ASSERT_EQ(cells.HitTest(overGrid.x, overGrid.y, pos, corner), akGrid);
    cells.HoverMoved(client, akGrid, pos, corner);
    int outlined = 0;
    const auto whole = WholePicture();
    for (LONG y = H - M - cells.ShownBandRows() * C; y < H - M; ++y)
        outlined += WindowPel(corner.x, y) != ExpectedPel(*whole, corner.x, y) ? 1 : 0;
    EXPECT_GT(outlined, 0) << "the outline runs up through the band";
    cells.ClearHover(client);
    ExpectWindowShowsThePicture();
    Wheel(-40, KC_NONE, POINTL{M + FC * C + C / 2, 2});  // over the grid: the grid scrolls
    EXPECT_EQ(cells.ScrollRow(), 1);
    EXPECT_EQ(cells.FirstBandRow(), FR - shown);
    ExpectWindowShowsThePicture();

    // The row clues likewise, with Shift; a new layout starts at the lines nearest the grid.
    ResizeClient(4 * C, 12 * C);
    ASSERT_LT(cells.ShownBandCols(), FC);
    EXPECT_EQ(cells.FirstBandCol(), FC - cells.ShownBandCols());
    Wheel(40, KC_SHIFT, POINTL{M + 2, 2});
    EXPECT_EQ(cells.FirstBandCol(), FC - cells.ShownBandCols() - 1);
    ExpectWindowShowsThePicture();
    cells.LayOutAnew(client);
    EXPECT_EQ(cells.FirstBandCol(), FC - cells.ShownBandCols());
}

}  // namespace
