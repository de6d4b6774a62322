// Marks drawn in the window only, over the picture, whenever the window's part under them is
// painted: the keyboard's cell cursor over its cell's interior, and a line outlined.
#include <algorithm>

#include "view/cells_window.h"

void TCellsWnd::DrawWindowMarks(HPS hps, const RECTL& clip) const {
    if (!HasPuzzle() || cellPixels <= 0 || (!outlined && cursor == TCellPos(-1, -1))) return;
    GpiSetViewingLimits(hps, &clip);
    DrawLineOutline(hps);
    DrawCursor(hps);
    const RECTL whole{clientRect.xLeft, clientRect.yBottom, clientRect.xRight, clientRect.yTop};
    GpiSetViewingLimits(hps, &whole);
}

std::optional<RECTL> TCellsWnd::CursorRect() const {
    if (!HasPuzzle() || cursor == TCellPos(-1, -1) || cellPixels < 6) return std::nullopt;
    const POINTL corner = CellToWindow(cursor);
    if (corner.x == -1 && corner.y == -1) return std::nullopt;
    const LONG d = ThickExtra();
    return RECTL{corner.x + 1, corner.y + 1, corner.x + cellPixels - d, corner.y + cellPixels - d};
}

void TCellsWnd::DrawCursor(HPS hps) const {
    const std::optional<RECTL> cell = CursorRect();
    if (!cell) return;
    GpiSetLineType(hps, LINETYPE_DEFAULT);
    GpiSetLineWidth(hps, LINEWIDTH_NORMAL);
    const struct {
        LONG inset, colour;
    } rings[] = {{0, CLR_BLACK}, {1, CLR_WHITE}};
    for (const auto& ring : rings) {
        GpiSetColor(hps, ring.colour);
        const POINTL from{cell->xLeft + ring.inset, cell->yBottom + ring.inset};
        const POINTL to{cell->xRight - 1 - ring.inset, cell->yTop - 1 - ring.inset};
        GpiMove(hps, &from);
        GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
    }
}

void TCellsWnd::SetCursor(HWND hwnd, const TCellPos& pos) {
    const std::optional<RECTL> old = CursorRect();
    cursor = pos;
    if (old) PaintWindowRect(hwnd, *old);
    if (pos == TCellPos(-1, -1) || !HasPuzzle()) return;
    ScrollToCell(hwnd, pos);
    if (const std::optional<RECTL> now = CursorRect()) PaintWindowRect(hwnd, *now);
}

LONG TCellsWnd::PageRows() const {
    if (!HasPuzzle() || cellPixels <= 0) return 1;
    return std::max<LONG>(1, (clientRect.yTop - ShownBandRows() * cellPixels - SignWidth() - 1) / cellPixels);
}

void TCellsWnd::ShowLineOutline(HWND hwnd, std::optional<TLineRef> line) {
    if (!outlined && !line) return;
    outlined = line;
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

void TCellsWnd::DrawLineOutline(HPS hps) const {
    if (!outlined) return;
    const TCrossword& puzzle = Puzzle();
    const LONG C = cellPixels;
    const LONG gridLeft = SignWidth() + ShownBandCols() * C;
    const LONG gridTop = clientRect.yTop - 1 - SignWidth() - ShownBandRows() * C;
    // The line's stretch in view, cut at the window's edges: its first visible cell gives its
    // place across, its last cell (where in view) its far end.
    LONG x0, y0, x1, y1;
    if (outlined->line == lnRow) {
        const POINTL any = CellToWindow(TCellPos(outlined->index, firstVisible.col));
        if (any.x == -1 && any.y == -1) return;
        const POINTL last = CellToWindow(TCellPos(outlined->index, static_cast<std::int16_t>(puzzle.cols - 1)));
        x0 = gridLeft;
        x1 = last.x != -1 ? last.x + C : clientRect.xRight;
        y0 = any.y;
        y1 = any.y + C;
    } else {
        const POINTL any = CellToWindow(TCellPos(firstVisible.row, outlined->index));
        if (any.x == -1 && any.y == -1) return;
        const POINTL last = CellToWindow(TCellPos(static_cast<std::int16_t>(puzzle.rows - 1), outlined->index));
        x0 = any.x;
        x1 = any.x + C;
        y0 = last.y != -1 ? last.y : clientRect.yBottom;
        y1 = gridTop;
    }
    GpiSetLineType(hps, LINETYPE_DEFAULT);
    GpiSetLineWidth(hps, LINEWIDTH_THICK);
    GpiSetColor(hps, CLR_RED);
    const POINTL from{x0, y0}, to{x1, y1};
    GpiMove(hps, &from);
    GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
    GpiSetLineWidth(hps, LINEWIDTH_DEFAULT);
}
