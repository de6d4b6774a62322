// Hint and Check puzzle carried out on the grid view.
#include "shell/solver_commands.h"

#include <string>
#include <vector>

#include "core/hint.h"
#include "core/puzzle_check.h"
#include "core/solver_puzzle.h"
#include "shell/ids.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/title_status.h"
#include "view/cells_window.h"

namespace {

// The names of the puzzle's colours, by colour position.
std::vector<std::string> ColourNames(const TCrossword& puzzle) {
    std::vector<std::string> names;
    for (std::int32_t i = 0; i < puzzle.colourCount; ++i) names.push_back(colourName((*puzzle.colours)[i]));
    return names;
}

// Scrolls the cell into view when it is not; answers its window corner.
POINTL ShowCell(TCellsWnd& cells, HWND hwnd, const TCellPos& pos) {
    POINTL corner = cells.CellToWindow(pos);
    const bool outside = corner.x < cells.signWidth + cells.puzzle->fixedCols * cells.cellPixels ||
                         corner.x + cells.cellPixels > cells.clientRect.xRight || corner.y < 0 ||
                         corner.y + cells.cellPixels > cells.clientRect.yTop;
    if (corner.x == -1 || outside) {
        // The scroll messages clamp the position to the bar's range.
        const USHORT col = static_cast<USHORT>(pos.col - cells.puzzle->fixedCols);
        const USHORT row = static_cast<USHORT>(pos.row - cells.puzzle->fixedRows);
        cells.ScrollMessage(hwnd, kHorzBar, MPFROM2SHORT(col, SB_SLIDERPOSITION));
        cells.ScrollMessage(hwnd, kVertBar, MPFROM2SHORT(row, SB_SLIDERPOSITION));
        WinUpdateWindow(hwnd);
        corner = cells.CellToWindow(pos);
    }
    return corner;
}

// A red box inside each cell, in the window only: gone with the next repaint.
void MarkCells(const TCellsWnd& cells, HWND hwnd, const std::vector<TCellPos>& positions) {
    const HPS hps = WinGetPS(hwnd);
    GpiSetColor(hps, CLR_RED);
    for (const TCellPos& pos : positions) {
        const POINTL corner = cells.CellToWindow(pos);
        if (corner.x == -1) continue;
        const POINTL from{corner.x + 1, corner.y + 1};
        const POINTL to{corner.x + cells.cellPixels - 1, corner.y + cells.cellPixels - 1};
        GpiMove(hps, &from);
        GpiBox(hps, DRO_OUTLINE, &to, 0, 0);
    }
    WinReleasePS(hps);
}

}  // namespace

void giveHint(TCellsWnd& cells, HWND hwnd) {
    if (!cells.HasPuzzle() || cells.editMode) return;
    const TCrossword& puzzle = *cells.puzzle;
    TPuzzleLines lines;
    std::string why;
    if (!ReadPuzzleLines(puzzle, lines, why)) {
        setStatusText(why);
        return;
    }
    const THint hint = FindHint(lines, PlayerCells(puzzle, lines));
    setStatusText(HintText(lines, hint, ColourNames(puzzle)));
    if (hint.kind != THintKind::forced) return;
    const TCellPos pos = GridCellPos(puzzle, hint.cell);
    const POINTL corner = ShowCell(cells, hwnd, pos);
    if (corner.x == -1) return;
    cells.MakeColourCurrent(hint.value);
    // Typed, not clicked: the two-button toggle would choose its own colour.
    cells.CellAction(hwnd, corner.x + 1, corner.y + 1, caTyped);
}

void checkPuzzle(TCellsWnd& cells, HWND hwnd) {
    if (!cells.HasPuzzle() || !cells.editMode) return;
    std::string why;
    const TSolveReport report = CheckPuzzle(*cells.puzzle, why);
    const std::string caption = loadText(hmodLang, IDS_QUESTION_CAPTION);
    if (!why.empty()) {
        messageBox(why.c_str(), caption.c_str(), kNoticeStyle);
        return;
    }
    MarkCells(cells, hwnd, DifferingPositions(*cells.puzzle, report));
    const std::string verdict = "Check puzzle: " + VerdictText(report);
    messageBox(verdict.c_str(), caption.c_str(), kNoticeStyle);
}
