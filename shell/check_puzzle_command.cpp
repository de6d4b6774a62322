// The check of the clues for the author, its box and its circles.
#include "shell/check_puzzle_command.h"

#include <string>
#include <vector>

#include "core/puzzle_check.h"
#include "shell/ids.h"
#include "shell/message_format.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "view/cells_window.h"

namespace {

// The cells the last check circled. They may belong to a puzzle since replaced, so each is
// tested before it is drawn; drawing a cell anew only shows the model as it is.
std::vector<TCellPos> circled;

bool Drawable(const TCellsWnd& cells, const TCellPos& pos) {
    const TCrossword& puzzle = *cells.puzzle;
    return cells.HasPuzzle() && cells.hpsMem != 0 && pos.row < puzzle.rows && pos.col < puzzle.cols &&
           puzzle.AreaOf(pos) == akGrid;
}

// The cell painted anew in the picture, with the view's circle when asked or when the cell
// carries a mark of its own.
void Repaint(TCellsWnd& cells, const TCellPos& pos, bool circle) {
    cells.DrawCell(pos);
    if (circle || cells.puzzle->GetMark(pos.row, pos.col) != 0) cells.DrawMark(pos, false);
    const RECTL whole{0, 0, cells.bitmapSize.cx, cells.bitmapSize.cy};
    GpiSetViewingLimits(cells.hpsMem, &whole);
}

ULONG VerdictId(const TSolveReport& report) {
    switch (report.verdict) {
    case TVerdict::noSolution: return IDS_CHECK_NO_SOLUTION;
    case TVerdict::unique: return report.byLineLogic ? IDS_CHECK_UNIQUE_BY_LINES : IDS_CHECK_UNIQUE_BY_GUESSING;
    case TVerdict::several: return IDS_CHECK_SEVERAL;
    case TVerdict::gaveUp: break;
    }
    return IDS_CHECK_GAVE_UP;
}

void ShowVerdict(ULONG id, int differing, ULONG icon) {
    char text[kTextSize];
    formatText(text, sizeof text, loadText(hmodLang, id).c_str(), {differing});
    messageBox(text, loadText(hmodLang, IDS_CHECK_CAPTION).c_str(), MB_OK | MB_MOVEABLE | icon);
}

}  // namespace

void clearCheckMarks(TCellsWnd& cells, HWND hwndClient) {
    if (circled.empty()) return;
    for (const TCellPos& pos : circled)
        if (Drawable(cells, pos)) Repaint(cells, pos, false);
    circled.clear();
    WinInvalidateRect(hwndClient, nullptr, FALSE);
}

void checkPuzzle(TCellsWnd& cells, HWND hwndClient) {
    if (!cells.HasPuzzle() || !cells.editMode) return;
    clearCheckMarks(cells, hwndClient);
    std::string why;
    const TSolveReport report = CheckPuzzle(*cells.puzzle, why);
    if (!why.empty()) {
        ShowVerdict(IDS_CHECK_NOT_POSSIBLE, 0, MB_WARNING);
        return;
    }
    if (report.verdict == TVerdict::several) {
        circled = DifferingPositions(*cells.puzzle, report);
        for (const TCellPos& pos : circled)
            if (Drawable(cells, pos)) Repaint(cells, pos, true);
        WinInvalidateRect(hwndClient, nullptr, FALSE);
    }
    ShowVerdict(VerdictId(report), static_cast<int>(circled.size()),
                report.verdict == TVerdict::unique ? MB_INFORMATION : MB_WARNING);
}
