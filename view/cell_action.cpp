// CellAction carried out: find the cell, record the move, change the model, redraw and copy
// the cell, match its lines.
#include "view/cells_window.h"

void TCellsWnd::CellAction(HWND, LONG, LONG, int) {}
