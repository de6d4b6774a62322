// The clue bands as the window shows them: whole, or, when a band would take more than three
// quarters of the window, the lines of it nearest the grid that fit there, moved by the wheel.
#include <algorithm>

#include "view/cells_window.h"

namespace {

// Of a band of fixed lines, C pixels each, beside a sign strip of M, in a window side of side.
LONG ShownDepth(LONG fixed, LONG C, LONG M, LONG side) {
    if (fixed <= 0 || C <= 0 || !TCellsWnd::BandTooDeep(fixed * C + M, side)) return std::max<LONG>(fixed, 0);
    return std::clamp<LONG>((3 * side / 4 - M) / C, 1, fixed);
}

}  // namespace

bool TCellsWnd::BandTooDeep(LONG depth, LONG side) { return 4 * depth > 3 * side; }

LONG TCellsWnd::ShownBandRows() const {
    if (!HasPuzzle()) return 0;
    return ShownDepth(Puzzle().fixedRows, cellPixels, SignWidth(), clientRect.yTop);
}

LONG TCellsWnd::ShownBandCols() const {
    if (!HasPuzzle()) return 0;
    return ShownDepth(Puzzle().fixedCols, cellPixels, SignWidth(), clientRect.xRight);
}

LONG TCellsWnd::FirstBandRow() const {
    const LONG hidden = HasPuzzle() ? Puzzle().fixedRows - ShownBandRows() : 0;
    return hidden - std::clamp<LONG>(bandRowsOut, 0, hidden);
}

LONG TCellsWnd::FirstBandCol() const {
    const LONG hidden = HasPuzzle() ? Puzzle().fixedCols - ShownBandCols() : 0;
    return hidden - std::clamp<LONG>(bandColsOut, 0, hidden);
}

bool TCellsWnd::WheelMovedBand(HWND hwnd, LONG cells, bool horizontal, POINTL at) {
    const LONG C = cellPixels, M = SignWidth(), H = clientRect.yTop;
    const LONG xg = M + ShownBandCols() * C, yg = H - 1 - M - ShownBandRows() * C;
    LONG& out = horizontal ? bandColsOut : bandRowsOut;
    const LONG hidden = horizontal ? Puzzle().fixedCols - ShownBandCols() : Puzzle().fixedRows - ShownBandRows();
    const bool overBand = horizontal ? at.x < xg && at.y <= yg : at.y > yg && at.x >= xg;
    if (hidden <= 0 || !overBand) return false;
    const LONG moved = std::clamp<LONG>(out, 0, hidden) + cells;
    out = std::clamp<LONG>(moved, 0, hidden);
    const RECTL band = horizontal ? RECTL{M, 0, xg, yg + 1} : RECTL{xg, yg + 1, clientRect.xRight, H - M};
    WinInvalidateRect(hwnd, &band, FALSE);
    return true;
}
