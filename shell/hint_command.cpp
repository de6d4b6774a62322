// The hint placed through the view's cell action, so it is recorded, undone, matched against
// its lines and can bring the solved notice like any click.
#include "shell/hint_command.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/hint.h"
#include "core/solver_puzzle.h"
#include "shell/ids.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/title_status.h"
#include "view/cells_window.h"

namespace {

// The palette names of the puzzle's colours, by colour position.
std::vector<std::string> ColourNames(const TCrossword& puzzle) {
    std::vector<std::string> names;
    for (std::int32_t pos = 0; pos < puzzle.colours->Count(); ++pos) names.push_back(colourName((*puzzle.colours)[pos]));
    return names;
}

// Scrolls as the scroll bars do until the grid cell is whole in the window.
void ScrollTo(TCellsWnd& cells, HWND hwnd, const TCellPos& pos) {
    const TCrossword& puzzle = *cells.puzzle;
    const LONG C = cells.cellPixels;
    if (C <= 0) return;
    const LONG cols = std::max<LONG>(1, (cells.clientRect.xRight - puzzle.fixedCols * C - cells.signWidth) / C);
    const LONG rows = std::max<LONG>(1, (cells.clientRect.yTop - puzzle.fixedRows * C - cells.signWidth - 1) / C);
    const LONG col = pos.col - puzzle.fixedCols, row = pos.row - puzzle.fixedRows;
    if (col < cells.scrollCol || col >= cells.scrollCol + cols)
        WinSendMsg(hwnd, WM_HSCROLL, MPVOID, MPFROM2SHORT(std::max<LONG>(0, col - cols / 2), SB_SLIDERPOSITION));
    if (row < cells.scrollRow || row >= cells.scrollRow + rows)
        WinSendMsg(hwnd, WM_VSCROLL, MPVOID, MPFROM2SHORT(std::max<LONG>(0, row - rows / 2), SB_SLIDERPOSITION));
}

// The move that gives the cell colour position value: the brush lends the value for this one
// move, so the player's colour stays as it was. Made as a typed move, not a click, so that the
// two-button toggle does not choose a colour of its own.
void Place(TCellsWnd& cells, HWND hwnd, const TCellPos& pos, std::int16_t value) {
    ScrollTo(cells, hwnd, pos);
    const POINTL corner = cells.CellToWindow(pos);
    if (corner.x == -1 && corner.y == -1) return;
    const std::int16_t brush = cells.curColour;
    cells.curColour = value;
    cells.dragging = 0;
    cells.CellAction(hwnd, corner.x + 1, corner.y + 1, caTyped);
    cells.curColour = brush;
}

}  // namespace

void giveHint(TCellsWnd& cells, HWND hwndClient) {
    if (!cells.HasPuzzle() || cells.editMode) return;
    TPuzzleLines lines;
    std::string why;
    if (!ReadPuzzleLines(*cells.puzzle, lines, why)) {
        setStatusText(loadText(hmodLang, IDS_HINT_NOT_POSSIBLE));
        return;
    }
    const THint hint = FindHint(lines, PlayerCells(*cells.puzzle, lines));
    if (hint.kind == THintKind::forced) Place(cells, hwndClient, GridCellPos(*cells.puzzle, hint.cell), hint.value);
    setStatusText(HintText(lines, hint, ColourNames(*cells.puzzle)));
}
