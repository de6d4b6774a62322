// The New command carried out on the grid view.
#include "shell/new_puzzle_command.h"

#include "shell/colour_menu.h"
#include "shell/file_commands.h"
#include "shell/menu_states.h"
#include "shell/new_puzzle_dialog.h"
#include "shell/program_state.h"
#include "shell/title_status.h"
#include "view/cells_window.h"
#include "view/preview.h"

void newPuzzle(TCellsWnd& cells, HWND hwndClient) {
    if (!closePuzzle(cells, hwndClient)) return;
    TCrossword temp;
    if (runNewPuzzleDialog(hwndClient, temp) == DID_OK) {
        TCrossword& puzzle = *cells.puzzle;
        if (puzzle.InitGrid(temp.rows, temp.cols, temp.fixedRows, temp.fixedCols, temp.colours)) {
            puzzle.cwType = 0;
            puzzle.isSolved = 0;
            cells.editMode = 1;
            puzzle.isLoaded = 1;
            cells.ComputeCellSize(hwndClient);
            cells.UpdateScrollBar(hwndClient, kHorzBar, 0);
            cells.UpdateScrollBar(hwndClient, kVertBar, 0);
            cells.RedrawAll(hwndClient, false);
            buildColourMenu(cells, 1);
            cells.SetEditMode(1);
            enableModeItems(hwndMenu, true, true);
            updateTitle(cells);
            if (hwndPreview) WinPostMsg(hwndPreview, WM_PUZZLECHANGED, MPVOID, MPVOID);
        }
    }
    WinInvalidateRect(hwndClient, nullptr, FALSE);
}
