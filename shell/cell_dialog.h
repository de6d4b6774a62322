// The cell dialog 300 of edit mode: a cell's number or letters and its colour in one step.
#pragma once

#include "core/cell_pos.h"
#include "core/crossword.h"
#include "pm/win/pmwin.h"

class TCellsWnd;

// The dialog's creation data; colourPos is the chosen colour position after OK (-1: none).
struct TCellDialogData {
    TCrossword* puzzle = nullptr;
    TCellPos pos;
    TAreaKind area = akNone;
    std::int16_t colourPos = -1;
};

MRESULT cellDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Button 2 in edit mode at (x, y) of the client: the dialog for the cell there. After OK the
// chosen colour becomes current and a cell action makes the change, so it can be undone.
void cellDialog(TCellsWnd& cells, HWND hwndClient, LONG x, LONG y);
