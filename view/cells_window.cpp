// TCellsWnd: construction, cell size, scroll bars, scroll messages, hit test, edit mode.
#include "view/cells_window.h"

#include <algorithm>
#include <string>

#include "view/numbers_font.h"

namespace {

// One "9" per decimal digit of n; "9" for n = 0.
std::string SampleDigits(LONG n) {
    std::string sample = "9";
    // Each further digit adds a 9: n = 25 becomes 2, which adds the second 9, then 0, which ends
    // the loop with "99".
    for (n /= 10; n > 0; n /= 10) sample += '9';
    return sample;
}

// The bar's thumb: visible of total pixels of grid. The frame reads it to leave out a bar with
// nothing to scroll, so the pixels are the window's as they are (less than none when the window
// is narrower than the clue bands). The pair travels as 16-bit values: a longer grid keeps its
// proportion, not its pixels.
void TellThumb(HWND hwndBar, LONG visible, LONG total) {
    // Halving both values together keeps their ratio: 700 of 70000 goes to 350 of 35000, then 175
    // of 17500, which fits in 16 bits.
    for (; total > 32767; total /= 2) visible /= 2;
    // visible can be far below zero when the bands are wider than the window; without this floor
    // its low 16 bits could read as a positive size.
    visible = std::max<LONG>(visible, -32768);
    WinSendMsg(hwndBar, SBM_SETTHUMBSIZE, MPFROM2SHORT(visible, total), MPVOID);
}

}  // namespace

// Only a reference is kept, so the session must outlive this window.
TCellsWnd::TCellsWnd(const TGameSession& game) : game(game) {}

// The scroll bars are children of the frame, beside the client, so they are looked up through the
// client's parent. This must run before anything that updates or queries the bars.
void TCellsWnd::WindowCreated(HWND hwndClient) {
    const HWND frame = WinQueryWindow(hwndClient, QW_PARENT);
    hwndVScroll = WinWindowFromID(frame, FID_VERTSCROLL);
    hwndHScroll = WinWindowFromID(frame, FID_HORZSCROLL);
}

void TCellsWnd::ComputeCellSize(HWND hwnd) {
    if (!HasPuzzle()) return;
    // A window presentation space, not a paint one: this runs outside WM_PAINT and must not
    // validate what is waiting to be painted.
    const HPS hps = WinGetPS(hwnd);
    // The font has to be selected before the text box is queried, and released before the
    // presentation space goes back.
    SelectNumbersFont(hps);
    const LONG gridRows = Puzzle().rows - Puzzle().fixedRows;
    const LONG gridCols = Puzzle().cols - Puzzle().fixedCols;
    // Number puzzles are measured by the digit count of the longer grid side, so a 25 by 120 grid
    // uses "999". Other puzzle types are measured by two wide letters.
    const std::string sample = Puzzle().cwType != 0 ? "WW" : SampleDigits(std::max(gridRows, gridCols));
    POINTL box[TXTBOX_COUNT] = {};
    GpiQueryTextBox(hps, static_cast<LONG>(sample.size()), sample.c_str(), TXTBOX_COUNT, box);
    const LONG width = box[TXTBOX_TOPRIGHT].x - box[TXTBOX_TOPLEFT].x;
    const LONG height = box[TXTBOX_TOPLEFT].y - box[TXTBOX_BOTTOMLEFT].y;
    // The larger measure serves both ways, which keeps cells square, with 4 pixels to spare. As
    // box starts zeroed, a query that fills in nothing still gives a cell size of 4, not 0.
    cellPixels = std::max(width, height) + 4;
    ReleaseNumbersFont(hps);
    WinReleasePS(hps);
}

// Handles one bar per call, in three steps: enable a bar that has become necessary, apply the
// position, then disable a bar whose grid now fits. Throughout, firstVisible is the matrix index
// of the first scrolled line: the fixed lines plus scrollCol or scrollRow.
void TCellsWnd::UpdateScrollBar(HWND, ULONG bar, LONG pos) {
    if (!HasPuzzle() || cellPixels <= 0) {
        // With nothing laid out, both bars are switched off, whichever one was asked for.
        for (const HWND hwndBar : {hwndVScroll, hwndHScroll}) {
            WinEnableWindow(hwndBar, FALSE);
            TellThumb(hwndBar, 0, 0);
        }
        return;
    }
    const LONG C = cellPixels, M = SignWidth();
    const LONG FR = Puzzle().fixedRows, FC = Puzzle().fixedCols;
    // The room left for the grid after the clue band and sign strip; it is negative when those
    // alone overfill the window.
    const LONG availW = clientRect.xRight - ShownBandCols() * C - M;
    const LONG availH = clientRect.yTop - ShownBandRows() * C - M - 1;
    const LONG gridW = (Puzzle().cols - FC) * C;
    const LONG gridH = (Puzzle().rows - FR) * C;
    bool hEnabled = WinIsWindowEnabled(hwndHScroll) != FALSE;
    bool vEnabled = WinIsWindowEnabled(hwndVScroll) != FALSE;

    // A bar that was off has no position worth keeping, so it starts at 0 even if the caller
    // passed -1 or another position.
    if (!hEnabled && bar == kHorzBar && availW < gridW) {
        firstVisible.col = static_cast<std::int16_t>(FC);
        WinEnableWindow(hwndHScroll, TRUE);
        hEnabled = true;
        pos = 0;
    }
    if (!vEnabled && bar == kVertBar && gridH > availH) {
        firstVisible.row = static_cast<std::int16_t>(FR);
        WinEnableWindow(hwndVScroll, TRUE);
        vEnabled = true;
        pos = 0;
    }
    // A bar keeps its position through a size change; a window that grew may have shrunk the
    // range below it, so the position is held inside the new range.
    const auto apply = [pos](HWND hwndBar, LONG avail, LONG total, LONG C) {
        // Only whole cells count as room, so the last position shows the final line in full: 30
        // columns of 20 pixels in a room of 250 give 30 - 12 = 18, and columns 18 to 29 are then
        // whole.
        const LONG last = std::max<LONG>(0, total / C - avail / C);
        LONG p = pos == -1 ? static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(hwndBar, SBM_QUERYPOS, MPVOID, MPVOID))) : pos;
        p = std::clamp<LONG>(p, 0, last);
        WinSendMsg(hwndBar, SBM_SETSCROLLBAR, MPFROMSHORT(p), MPFROM2SHORT(0, last));
        TellThumb(hwndBar, avail, total);
        return p;
    };
    if (hEnabled && bar == kHorzBar) {
        scrollCol = apply(hwndHScroll, availW, gridW, C);
        firstVisible.col = static_cast<std::int16_t>(FC + scrollCol);
    }
    if (vEnabled && bar == kVertBar) {
        scrollRow = apply(hwndVScroll, availH, gridH, C);
        firstVisible.row = static_cast<std::int16_t>(FR + scrollRow);
    }
    // Everything fits, so the scroll offset must return to 0 before the bar goes off; a leftover
    // offset would keep the first columns out of view with no bar to bring them back.
    if (bar == kHorzBar && availW >= gridW) {
        firstVisible.col = static_cast<std::int16_t>(FC);
        scrollCol = 0;
        WinEnableWindow(hwndHScroll, FALSE);
        TellThumb(hwndHScroll, availW, gridW);
    }
    if (bar == kVertBar && gridH <= availH) {
        scrollRow = 0;
        firstVisible.row = static_cast<std::int16_t>(FR);
        WinEnableWindow(hwndVScroll, FALSE);
        TellThumb(hwndVScroll, availH, gridH);
    }
}

SIZEL TCellsWnd::RoomWithoutScrollBars() const {
    SIZEL room{clientRect.xRight, clientRect.yTop};
    SWP bar{};
    // Only a bar whose style says visible takes space from the client. The vertical one gives back
    // its width, the horizontal one its height.
    if ((WinQueryWindowULong(hwndVScroll, QWL_STYLE) & WS_VISIBLE) && WinQueryWindowPos(hwndVScroll, &bar)) room.cx += bar.cx;
    if ((WinQueryWindowULong(hwndHScroll, QWL_STYLE) & WS_VISIBLE) && WinQueryWindowPos(hwndHScroll, &bar)) room.cy += bar.cy;
    return room;
}

void TCellsWnd::SizeChanged(HWND hwnd, LONG cx, LONG cy) {
    // Must come first: UpdateScrollBar and the shown band counts it uses read the new size from
    // clientRect.
    clientRect = RECTL{0, 0, cx, cy};
    UpdateScrollBar(hwnd, kHorzBar, -1);
    UpdateScrollBar(hwnd, kVertBar, -1);
}

MRESULT TCellsWnd::ScrollMessage(HWND hwnd, ULONG bar, MPARAM mp2) {
    if (!HasPuzzle() || cellPixels <= 0) return 0;
    const LONG C = cellPixels;
    const LONG W = clientRect.xRight, H = clientRect.yTop;
    const bool horizontal = bar == kHorzBar;
    const HWND hwndBar = horizontal ? hwndHScroll : hwndVScroll;
    const LONG last = static_cast<SHORT>(SHORT2FROMMR(WinSendMsg(hwndBar, SBM_QUERYRANGE, MPVOID, MPVOID)));
    const LONG page = horizontal ? (W - ShownBandCols() * C) / C : (H - ShownBandRows() * C) / C;
    // A reference, so that the assignment below updates scrollCol or scrollRow itself.
    LONG& position = horizontal ? scrollCol : scrollRow;
    LONG p = position;
    switch (SHORT2FROMMP(mp2)) {
    case SB_LINEUP: p -= 1; break;
    case SB_LINEDOWN: p += 1; break;
    case SB_PAGEUP: p -= page; break;
    case SB_PAGEDOWN: p += page; break;
    case SB_SLIDERTRACK:
    case SB_SLIDERPOSITION: p = SHORT1FROMMP(mp2); break;
    default: break;
    }
    // The upper limit is applied before the lower one, so the result is never negative.
    p = std::min(p, last) < 0 ? 0 : std::min(p, last);
    position = p;
    if (p == SHORT1FROMMR(WinSendMsg(hwndBar, SBM_QUERYPOS, MPVOID, MPVOID))) return 0;
    UpdateScrollBar(hwnd, bar, p);
    // The scrolled area runs the full length across the scroll direction, because column clues
    // move sideways with their columns and row clues move up and down with their rows.
    const RECTL scrolled = horizontal ? RECTL{ShownBandCols() * C, 0, W, H} : RECTL{0, 0, W, H - ShownBandRows() * C};
    WinInvalidateRect(hwnd, &scrolled, FALSE);
    return 0;
}

void TCellsWnd::WheelScrolled(HWND hwnd, LONG delta, bool horizontal, POINTL at) {
    constexpr LONG kDeltaPerCell = 120 / 3;
    if (!HasPuzzle() || cellPixels <= 0) return;
    LONG& rest = wheelRest[horizontal ? 1 : 0];
    rest += delta;
    // 40 units make a cell. A turn of 100 moves 2 cells and leaves 20; a further 30 makes 50, so 1
    // more cell and 10 left. Division truncates toward zero, so the remainder keeps its sign and
    // small backward turns add up as well.
    const LONG cells = rest / kDeltaPerCell;
    rest %= kDeltaPerCell;
    // A cut band under the pointer takes the movement first, and then the grid stays where it is.
    if (cells == 0 || WheelMovedBand(hwnd, cells, horizontal, at)) return;
    if (!WinIsWindowEnabled(horizontal ? hwndHScroll : hwndVScroll)) {
        rest = 0;
        return;
    }
    // A positive turn lowers the position. The upper bound keeps the value within a signed 16-bit
    // message field; ScrollMessage then limits it to the bar's range.
    const LONG p = std::clamp<LONG>((horizontal ? scrollCol : scrollRow) - cells, 0, 0x7FFF);
    ScrollMessage(hwnd, horizontal ? kHorzBar : kVertBar, MPFROM2SHORT(p, SB_SLIDERPOSITION));
}

// Window y grows upward while rows count downward, so rows are measured from the top edge.
// CellToWindow is the reverse mapping, and the two must change together.
TAreaKind TCellsWnd::HitTest(LONG x, LONG y, TCellPos& pos, POINTL& corner) const {
    const LONG C = cellPixels, M = SignWidth();
    const LONG FR = Puzzle().fixedRows, FC = Puzzle().fixedCols;
    const LONG H = clientRect.yTop;
    // Band lines as the window shows them: a cut band from its first line shown.
    const LONG xg = M + ShownBandCols() * C, top = H - 1, yg = top - ShownBandRows() * C - M;
    const LONG bandRow = FirstBandRow(), bandCol = FirstBandCol();
    const LONG wVis = (Puzzle().cols - FC - scrollCol) * C;
    const LONG hVis = (Puzzle().rows - FR - scrollRow) * C;
    // Outside means past the last grid line still to the right or below at this scroll position,
    // or inside a sign strip.
    if (!HasPuzzle() || C <= 0 || x >= xg + wVis || y <= yg - hVis || x < M || y > top - M) {
        pos = TCellPos(-1, -1);
        corner = POINTL{-1, -1};
        return akNone;
    }
    const LONG t = H - y - M;
    corner.x = x - (x - M) % C;
    // Rounds up to the cell's lower line. With H = 400, M = 0 and C = 20, y from 399 down to 380
    // gives t from 1 to 20 and corner 379; y = 379 gives t = 21 and corner 359, the next row.
    corner.y = top - M - C * (t / C + (t % C != 0 ? 1 : 0));
    const auto at = [&pos](LONG row, LONG col) {
        pos = TCellPos(static_cast<std::int16_t>(row), static_cast<std::int16_t>(col));
    };
    if (x < xg && y > yg) {
        at((top - M - y) / C + bandRow, (x - M) / C + bandCol);
        return akCorner;
    }
    if (x >= xg && y > yg) {
        // Rows here count from the first band row shown, but columns from the scrolled grid, since
        // column clues follow only horizontal scrolling.
        at((top - M - y) / C + bandRow, (x - xg) / C + FC + scrollCol);
        return akColumnClues;
    }
    if (x < xg) {
        at((yg - y) / C + FR + scrollRow, (x - M) / C + bandCol);
        return akRowClues;
    }
    at((yg - y) / C + FR + scrollRow, (x - xg) / C + FC + scrollCol);
    return akGrid;
}

POINTL TCellsWnd::CellToWindow(const TCellPos& pos) const {
    const LONG C = cellPixels, M = SignWidth();
    if (!HasPuzzle() || C <= 0) return POINTL{-1, -1};
    const LONG FR = Puzzle().fixedRows, FC = Puzzle().fixedCols;
    const LONG bandRows = ShownBandRows(), bandCols = ShownBandCols();
    const LONG W = clientRect.xRight, H = clientRect.yTop;
    const TAreaKind kind = Puzzle().AreaOf(pos);
    // Rounded up so that a partly shown row counts as in view. The bound is inclusive, so a row
    // just beyond the edge may still get a position.
    const LONG lastRow = firstVisible.row + (H - bandRows * C) / C + ((H - bandRows * C) % C != 0 ? 1 : 0);
    const LONG lastCol = firstVisible.col + (W - bandCols * C) / C + ((W - bandCols * C) % C != 0 ? 1 : 0);
    const bool colOut = pos.col < firstVisible.col || pos.col > lastCol;
    const bool rowOut = pos.row < firstVisible.row || pos.row > lastRow;
    // A band line cut off from the window.
    const bool bandRowOut = pos.row < FirstBandRow() || pos.row >= FirstBandRow() + bandRows;
    const bool bandColOut = pos.col < FirstBandCol() || pos.col >= FirstBandCol() + bandCols;
    if ((kind == akColumnClues && (colOut || bandRowOut)) || (kind == akRowClues && (rowOut || bandColOut)) ||
        (kind == akCorner && (bandRowOut || bandColOut)) || (kind == akGrid && (colOut || rowOut)))
        return POINTL{-1, -1};
    // The corner cells take both scroll positions; a cut band counts from its first line shown.
    const LONG hs = kind == akRowClues ? FirstBandCol() : scrollCol + FC - bandCols;
    // The matrix row that would lie at the top of the window. With 5 fixed rows, 3 of them shown,
    // and scrollRow 4, it is 6; the first scrolled row, 9, then lands 3 cells down, right below
    // the band.
    const LONG vs = kind == akColumnClues ? FirstBandRow() : scrollRow + FR - bandRows;
    return POINTL{(pos.col - hs) * C + M, H - 1 - M - C * (pos.row - vs + 1)};
}

void TCellsWnd::ScrollToCell(HWND hwnd, const TCellPos& pos) {
    const LONG C = cellPixels;
    if (!HasPuzzle() || C <= 0) return;
    const TCrossword& puzzle = Puzzle();
    // Counts whole cells only, so a partly shown cell is scrolled to. The minimum of 1 keeps the
    // tests below meaningful in a tiny window.
    const LONG cols = std::max<LONG>(1, (clientRect.xRight - ShownBandCols() * C - SignWidth()) / C);
    const LONG rows = std::max<LONG>(1, (clientRect.yTop - ShownBandRows() * C - SignWidth() - 1) / C);
    const LONG col = pos.col - puzzle.fixedCols, row = pos.row - puzzle.fixedRows;
    // A column already whole in view causes no scrolling; another is brought to about the middle.
    // With 10 columns shown, column 25 asks for position 20. The message takes the same path as
    // the bar's own.
    if (col < scrollCol || col >= scrollCol + cols)
        WinSendMsg(hwnd, WM_HSCROLL, MPVOID, MPFROM2SHORT(std::max<LONG>(0, col - cols / 2), SB_SLIDERPOSITION));
    if (row < scrollRow || row >= scrollRow + rows)
        WinSendMsg(hwnd, WM_VSCROLL, MPVOID, MPFROM2SHORT(std::max<LONG>(0, row - rows / 2), SB_SLIDERPOSITION));
}

TMove TCellsWnd::MoveAt(LONG x, LONG y, TMoveInput input) const {
    TMove move;
    move.input = input;
    POINTL corner;
    // Outside the picture HitTest sets the position to (-1, -1); without a puzzle the move keeps
    // its default position. The corner is not needed here.
    if (HasPuzzle()) HitTest(x, y, move.pos, corner);
    move.dragStep = dragging;
    // A drag step runs before the hover moves on, so the hover holds the area it left.
    move.dragArea = hoverKind;
    return move;
}
