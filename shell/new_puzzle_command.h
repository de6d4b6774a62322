// The New command: after the close check, the new-puzzle dialog, and an empty puzzle of the
// chosen sizes and colours in edit mode.
#pragma once

#include "pm/win/pmwin.h"

class TCellsWnd;

void newPuzzle(TCellsWnd& cells, HWND hwndClient);
