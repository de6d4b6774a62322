// The window's parts: the column clues scroll sideways only, the row clues up and down only,
// the grid both ways, the top-left corner never; each shows its piece of the picture, drawn
// from the game, and the window colour is around them. A cut clue band shows its lines from
// its first shown, its sign strip staying where it is.
#include <algorithm>

#include "view/cells_window.h"

namespace {

RECTL Intersection(const RECTL& a, const RECTL& b) {
    return RECTL{std::max(a.xLeft, b.xLeft), std::max(a.yBottom, b.yBottom), std::min(a.xRight, b.xRight),
                 std::min(a.yTop, b.yTop)};
}

bool IsEmpty(const RECTL& r) { return r.xLeft >= r.xRight || r.yBottom >= r.yTop; }

}  // namespace

void TCellsWnd::PaintWindowPart(HPS hps, const RECTL& rect) const {
    if (!HasPuzzle() || cellPixels <= 0) {
        WinFillRect(hps, &rect, SYSCLR_WINDOW);
        return;
    }
    const LONG C = cellPixels, M = SignWidth();
    const LONG R = Puzzle().rows, K = Puzzle().cols;
    const LONG W = clientRect.xRight, H = clientRect.yTop, BH = PictureSize().cy;
    const LONG X0 = ShownBandCols() * C + M;  // the border line between row clues and grid
    const LONG Yt = H - ShownBandRows() * C - M;  // one above the border line under the column clues
    const LONG fc = firstVisible.col, fr = firstVisible.row;
    const LONG X1 = X0 + std::min(C * (K - fc), W - X0) + 1;
    const LONG Yb = Yt - std::min((R - fr) * C, Yt) - 1;
    const LONG S = (R - fr) * C + 1;  // the picture's y one above the top line of row fr
    const LONG dx = X0 - (fc * C + M);
    // A cut band moves under its sign strip by the lines left out before its first shown.
    const LONG bandDx = -FirstBandCol() * C, bandDy = FirstBandRow() * C;
    const struct {
        RECTL target;
        POINTL offset;  // window = picture + offset
    } parts[5] = {
        {{X0, H - M, X1, H}, {dx, H - BH}},          // the top sign strip
        {{X0, Yt, X1, H - M}, {dx, H - BH + bandDy}}, // column clues
        {{0, Yb, M, Yt}, {0, Yt - S}},               // the left sign strip
        {{M, Yb, X0, Yt}, {bandDx, Yt - S}},         // row clues
        {{X0, Yb, X1, Yt}, {dx, Yt - S}},            // the grid
    };
    for (const auto& part : parts) {
        const RECTL target = Intersection(rect, part.target);
        if (IsEmpty(target)) continue;
        const RECTL area{target.xLeft - part.offset.x, target.yBottom - part.offset.y, target.xRight - part.offset.x,
                         target.yTop - part.offset.y};
        DrawPicturePart(hps, area, part.offset);
    }
    const RECTL blanks[3] = {{0, Yt, X0, H}, {std::max(X1, X0), 0, W, H}, {0, clientRect.yBottom, W, Yb}};
    for (const RECTL& blank : blanks) {
        const RECTL part = Intersection(rect, blank);
        if (!IsEmpty(part)) WinFillRect(hps, &part, SYSCLR_WINDOW);
    }
    DrawWindowMarks(hps, rect);
}

void TCellsWnd::PaintWindowRect(HWND hwnd, const RECTL& rect) const {
    if (hwnd == 0) return;
    const HPS hps = WinGetPS(hwnd);
    PaintWindowPart(hps, rect);
    WinReleasePS(hps);
}

void TCellsWnd::Paint(HWND hwnd) {
    RECTL update{0, 0, 0, 0};
    const HPS hps = WinBeginPaint(hwnd, 0, &update);
    PaintWindowPart(hps, update);
    WinEndPaint(hps);
}

void TCellsWnd::LayOutAnew(HWND hwnd) {
    bandRowsOut = bandColsOut = 0;
    ComputeCellSize(hwnd);
    UpdateScrollBar(hwnd, kHorzBar, 0);
    UpdateScrollBar(hwnd, kVertBar, 0);
    RedrawAll(hwnd);
}

void TCellsWnd::RedrawAll(HWND hwnd) {
    circled.clear();
    ForgetPlacedClues(TCellPos(-1, -1));
    if (hwnd != 0) WinInvalidateRect(hwnd, nullptr, FALSE);
}
