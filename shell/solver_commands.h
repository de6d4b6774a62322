// The commands of ours that ask the solver: Hint in play mode (one cell the clues force, made
// as an ordinary move) and Check puzzle in edit mode (the verdict on the author's clues).
#pragma once

#include "pm/win/pmwin.h"

class TCellsWnd;

// Command 151.
void giveHint(TCellsWnd& cells, HWND hwndClient);
// Command 150.
void checkPuzzle(TCellsWnd& cells, HWND hwndClient);
