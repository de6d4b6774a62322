// The frame's title and the status line.
#include "shell/title_status.h"

#include "pm/win/pmwin.h"
#include "shell/ids.h"
#include "shell/program_state.h"
#include "view/cells_window.h"

std::string titleText(const TCrossword& puzzle, const std::string& puzzleFile) {
    std::string title = "Gridora";
    if (!puzzle.isLoaded) return title;
    title += puzzleFile.empty() ? " Untitle" : " " + puzzleFile;
    title += ": (" + std::to_string(puzzle.rows - puzzle.fixedRows) + "x" +
             std::to_string(puzzle.cols - puzzle.fixedCols) + "x" + std::to_string(puzzle.colourCount - 1) + ")";
    return title;
}

void updateTitle(const TCellsWnd& cells) {
    WinSetWindowText(WinWindowFromID(HWND_DESKTOP, WID_MAIN_FRAME), titleText(*cells.puzzle, cells.puzzleFile).c_str());
}

void setStatusText(const std::string& text) { WinSetWindowText(hwndStatus, text.c_str()); }
