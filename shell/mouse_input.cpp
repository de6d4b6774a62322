// Mouse and keyboard of the main window, carried out on the grid view.
#include "shell/mouse_input.h"

#include <cstdio>
#include <string>

#include "core/cell_rules.h"
#include "shell/cell_dialog.h"
#include "shell/program_state.h"
#include "shell/title_status.h"
#include "view/cells_window.h"

namespace {

void ButtonDown(HWND hwnd, ULONG msg, LONG x, LONG y, USHORT keys) {
    if (msg == WM_BUTTON1DOWN && keys == KC_SHIFT) {
        cellsWnd.StartMeasuring(x, y);
        return;
    }
    if (msg == WM_BUTTON2DOWN && cellsWnd.editMode) {
        cellDialog(cellsWnd, hwnd, x, y);
        return;
    }
    cellsWnd.CellAction(hwnd, x, y, msg == WM_BUTTON1DOWN ? caPrimary : caSecondary);
    cellsWnd.dragging = 1;
}

void ButtonUp() {
    cellsWnd.dragging = 0;
    if (cellsWnd.measuring) {
        cellsWnd.measuring = 0;
        setStatusText("");
    }
}

void DebugLine(LONG x, LONG y, const TCellPos& pos, POINTL corner) {
    char text[160];
    std::snprintf(text, sizeof text, "client=(%d, %d), mouse=(%d, %d), cell=(%d, %d), pos=(%d, %d), cellSize=%d",
                  static_cast<int>(cellsWnd.clientRect.xRight), static_cast<int>(cellsWnd.clientRect.yTop),
                  static_cast<int>(x), static_cast<int>(y), pos.row, pos.col, static_cast<int>(corner.x),
                  static_cast<int>(corner.y), static_cast<int>(cellsWnd.cellPixels));
    setStatusText(text);
}

void Moved(HWND hwnd, LONG x, LONG y) {
    TCellPos pos;
    POINTL corner;
    const TAreaKind kind = cellsWnd.HitTest(x, y, pos, corner);
    if (cellsWnd.measuring) {
        std::string text;
        if (cellsWnd.MeasuringText(kind, pos, text)) setStatusText(text);
        return;
    }
    if (gv.debugInfo) DebugLine(x, y, pos, corner);
    if (pos == cellsWnd.hoverCell) return;
    // Before the hover moves on: the drag compares the new area with the one it left.
    if (cellsWnd.dragging) cellsWnd.CellAction(hwnd, x, y, caPrimary);
    cellsWnd.HoverMoved(hwnd, kind, pos, corner);
}

}  // namespace

void mouseMessage(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!cellsWnd.HasPuzzle()) return;
    const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
    const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    switch (msg) {
        case WM_MOUSEMOVE:
            Moved(hwnd, x, y);
            break;
        case WM_BUTTON1DOWN:
        case WM_BUTTON2DOWN:
            ButtonDown(hwnd, msg, x, y, SHORT2FROMMP(mp2));
            break;
        default:
            ButtonUp();
            break;
    }
}

bool typedCharacter(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    if (!cellsWnd.HasPuzzle()) return false;
    const TCrossword& puzzle = *cellsWnd.puzzle;
    if (!TypingApplies(puzzle, cellsWnd.editMode != 0)) return false;
    const USHORT keys = SHORT1FROMMP(mp1);
    // A key-up is never a character, whatever it carries: each key types once.
    if (!(keys & KC_CHAR) || (keys & KC_KEYUP)) return true;
    if (cellsWnd.hoverCell == TCellPos(-1, -1)) return true;  // no cell to type into
    const std::int16_t value = TypedNumber(puzzle, SHORT1FROMMP(mp2));
    cellsWnd.puzzle->SetNumber(cellsWnd.hoverCell.row, cellsWnd.hoverCell.col, value);
    cellsWnd.CellAction(hwnd, cellsWnd.hoverOrigin.x + 1, cellsWnd.hoverOrigin.y + 1, caTyped);
    return true;
}
