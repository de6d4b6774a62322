// Mouse and keyboard of the main window: the view turns the pointer into cells, the session
// makes the moves.
#include "shell/mouse_input.h"

#include <cstdio>
#include <string>

#include "core/cell_rules.h"
#include "shell/cell_dialog.h"
#include "shell/game_commands.h"
#include "shell/messages.h"
#include "shell/program_state.h"
#include "shell/title_status.h"

namespace {

void ButtonDown(TProgram& program, ULONG msg, LONG x, LONG y, USHORT keys) {
    TCellsWnd& cells = program.cells;
    if (msg == WM_BUTTON1DOWN && keys == KC_SHIFT) {
        cells.StartMeasuring(x, y);
        return;
    }
    if (msg == WM_BUTTON2DOWN && program.game.EditMode()) {
        cellDialog(program, x, y);
        return;
    }
    const TMoveInput input = msg == WM_BUTTON1DOWN ? TMoveInput::primary : TMoveInput::secondary;
    makeMove(program, cells.MoveAt(x, y, input));
    cells.StartDrag(input);
}

void ButtonUp(TProgram& program) {
    program.cells.EndDrag();
    if (program.cells.StopMeasuring()) setStatusText(program, "");
}

void DebugLine(const TProgram& program, LONG x, LONG y, const TCellPos& pos, POINTL corner) {
    const TCellsWnd& cells = program.cells;
    char text[160];
    std::snprintf(text, sizeof text, "client=(%d, %d), mouse=(%d, %d), cell=(%d, %d), pos=(%d, %d), cellSize=%d",
                  static_cast<int>(cells.ClientRect().xRight), static_cast<int>(cells.ClientRect().yTop),
                  static_cast<int>(x), static_cast<int>(y), pos.row, pos.col, static_cast<int>(corner.x),
                  static_cast<int>(corner.y), static_cast<int>(cells.CellPixels()));
    setStatusText(program, text);
}

void Moved(TProgram& program, HWND hwnd, LONG x, LONG y) {
    TCellsWnd& cells = program.cells;
    TCellPos pos;
    POINTL corner;
    const TAreaKind kind = cells.HitTest(x, y, pos, corner);
    if (cells.Measuring()) {
        if (const auto measure = cells.MeasureAt(kind, pos)) {
            std::string text = formatString(program.hmodLang, IDS_MEASURE_START, {measure->start.row, measure->start.col});
            if (measure->size)
                text += formatString(program.hmodLang, IDS_MEASURE_SIZE,
                                     {static_cast<int>(measure->size->cy), static_cast<int>(measure->size->cx)});
            setStatusText(program, text);
        }
        return;
    }
    if (program.gv.debugInfo) DebugLine(program, x, y, pos, corner);
    if (pos == cells.HoverCell()) return;
    // Before the hover moves on: the drag compares the new area with the one it left.
    if (cells.Dragging()) makeMove(program, cells.MoveAt(x, y, cells.DragInput()));
    cells.HoverMoved(hwnd, kind, pos, corner);
}

}  // namespace

void mouseMessage(TProgram& program, HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (!program.game.HasPuzzle()) return;
    const LONG x = static_cast<SHORT>(SHORT1FROMMP(mp1));
    const LONG y = static_cast<SHORT>(SHORT2FROMMP(mp1));
    switch (msg) {
        case WM_MOUSEMOVE:
            Moved(program, hwnd, x, y);
            break;
        case WM_BUTTON1DOWN:
        case WM_BUTTON2DOWN:
            ButtonDown(program, msg, x, y, SHORT2FROMMP(mp2));
            break;
        // The second of two quick clicks is a click of its own: where the toolkit gives no press
        // for it, the double click stands for the press (a press that came is holding the drag).
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON2DBLCLK:
            if (!program.cells.Dragging() && !program.cells.Measuring())
                ButtonDown(program, msg == WM_BUTTON1DBLCLK ? WM_BUTTON1DOWN : WM_BUTTON2DOWN, x, y, SHORT2FROMMP(mp2));
            break;
        default:
            ButtonUp(program);
            break;
    }
}

void wheelMessage(TProgram& program, HWND hwnd, MPARAM mp1, MPARAM mp2) {
    const auto delta = static_cast<SHORT>(SHORT1FROMMP(mp2));
    const USHORT keys = SHORT2FROMMP(mp2);
    if (keys & KC_CTRL) {
        program.cells.Zoom(hwnd, delta > 0 ? TZoom::in : TZoom::out, static_cast<SHORT>(SHORT1FROMMP(mp1)),
                           static_cast<SHORT>(SHORT2FROMMP(mp1)));
        return;
    }
    program.cells.WheelScrolled(hwnd, delta, (keys & KC_SHIFT) != 0,
                                POINTL{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))});
}

bool typedCharacter(TProgram& program, MPARAM mp1, MPARAM mp2) {
    const TGameSession& game = program.game;
    if (!game.HasPuzzle()) return false;
    if (!TypingApplies(game.Puzzle(), game.EditMode())) return false;
    const USHORT keys = SHORT1FROMMP(mp1);
    // A key-up is never a character, whatever it carries: each key types once.
    if (!(keys & KC_CHAR) || (keys & KC_KEYUP)) return true;
    // The cell under the pointer, else the cursor's.
    const TCellPos& hovered = program.cells.HoverCell();
    const TCellPos& pos = hovered != TCellPos(-1, -1) ? hovered : program.cells.Cursor();
    if (pos == TCellPos(-1, -1)) return true;  // no cell to type into
    TMove move;
    move.input = TMoveInput::typed;
    move.pos = pos;
    move.number = TypedNumber(game.Puzzle(), SHORT1FROMMP(mp2));
    makeMove(program, move);
    return true;
}
