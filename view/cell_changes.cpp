// A move's outcome carried out on the window, and the check's circles.
#include <algorithm>

#include "view/cells_window.h"
#include "view/view_host.h"

void TCellsWnd::ShowMove(HWND hwnd, const TMoveOutcome& outcome) {
    if (outcome.endDrag) dragging = false;
    if (!outcome.cells.empty()) {
        // A step of many cells: every line's sign may have changed too.
        RedrawAll(hwnd);
        return;
    }
    if (!outcome.cellChanged || !HasPuzzle() || cellPixels <= 0) return;
    const LONG C = cellPixels, M = SignWidth(), d = ThickExtra(), H = clientRect.yTop;
    const TCellPos& pos = outcome.cell;
    // A changed cell loses the check's circle.
    std::erase(circled, CircleKey(pos));
    // The cell's interior only: the lines, and a hover outline on them, stay as they are.
    if (const POINTL corner = CellToWindow(pos); corner.x != -1 || corner.y != -1)
        PaintWindowRect(hwnd, RECTL{corner.x + 1, corner.y + 1, corner.x + C - d, corner.y + C - d});
    const TLineChange& lines = outcome.lines;
    // The first clue cell of the line in view (a cut band's first shown) tells where it is.
    const TCellPos rowClue(pos.row, static_cast<std::int16_t>(FirstBandCol()));
    const TCellPos columnClue(static_cast<std::int16_t>(FirstBandRow()), pos.col);
    // A line's sign is in view while its clues are, even with the cell itself scrolled out.
    if (const POINTL corner = CellToWindow(rowClue); lines.rowChanged && (corner.x != -1 || corner.y != -1))
        PaintWindowRect(hwnd, RECTL{clientRect.xLeft, corner.y + 1, clientRect.xLeft + M - d, corner.y + C - d + 1});
    if (const POINTL corner = CellToWindow(columnClue); lines.columnChanged && (corner.x != -1 || corner.y != -1))
        PaintWindowRect(hwnd, RECTL{corner.x, H - M, corner.x + C - d, H});
    // The line's clues may have been placed, or no longer be.
    ForgetPlacedClues(pos);
    if (viewHost.settings.clueFeedback != nullptr && *viewHost.settings.clueFeedback != 0) {
        const LONG bandRight = M + ShownBandCols() * C, bandBottom = H - M - ShownBandRows() * C;
        if (const POINTL row = CellToWindow(rowClue); row.x != -1 || row.y != -1)
            PaintWindowRect(hwnd, RECTL{M, row.y + 1, bandRight, row.y + C});
        if (const POINTL column = CellToWindow(columnClue); column.x != -1 || column.y != -1)
            PaintWindowRect(hwnd, RECTL{column.x + 1, bandBottom, column.x + C, H - M});
    }
}

void TCellsWnd::ShowCircles(HWND hwnd, const std::vector<TCellPos>& cells) {
    ClearCircles(hwnd);
    if (!HasPuzzle()) return;
    const TCrossword& puzzle = Puzzle();
    for (const TCellPos& pos : cells)
        if (pos.row < puzzle.rows && pos.col < puzzle.cols && puzzle.AreaOf(pos) == akGrid) circled.push_back(CircleKey(pos));
    std::sort(circled.begin(), circled.end());
    if (hwnd != 0) WinInvalidateRect(hwnd, nullptr, FALSE);
}

void TCellsWnd::ClearCircles(HWND hwnd) {
    if (circled.empty()) return;
    circled.clear();
    if (hwnd != 0) WinInvalidateRect(hwnd, nullptr, FALSE);
}
