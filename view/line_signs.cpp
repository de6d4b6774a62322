// The status signs of the two lines through a changed cell, and the completion notice.
#include "view/cells_window.h"

void TCellsWnd::CheckCellLines(HWND hwnd, const TCellPos& pos, POINTL corner) {
    if (!LinesAreMatched(*puzzle, editMode != 0, signWidth) || !lineStatuses.IsStarted()) return;
    const TLineChange change = lineStatuses.Update(*puzzle, pos);
    if (change.rowChanged) DrawLineSign(hwnd, lnRow, pos.row, change.row, corner);
    if (change.columnChanged) DrawLineSign(hwnd, lnColumn, pos.col, change.column, corner);
    if (change.pictureSolved) WinPostMsg(hwnd, WM_PUZZLESOLVED, MPVOID, MPVOID);
}
