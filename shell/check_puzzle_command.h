// Command 150, for the author in edit mode: the solver's verdict on the clues in a message box.
// Where two solutions differ the cells are circled in the picture on the screen only, never in
// the puzzle, so nothing of the check can be saved or undone by mistake.
#pragma once

#include "pm/win/pmwin.h"

class TCellsWnd;

void checkPuzzle(TCellsWnd& cells, HWND hwndClient);
// Takes the circles of the last check away again.
void clearCheckMarks(TCellsWnd& cells, HWND hwndClient);
