// CellAction carried out: find the cell, let the rules decide, record the move, change the
// model, redraw the cell in the picture, match its lines and copy it to the window.
#include "core/cell_rules.h"
#include "view/cells_window.h"
#include "view/menu_items.h"
#include "view/view_host.h"

namespace {

constexpr USHORT kUndoItem = 121;
constexpr USHORT kCheckpointsItem = 230;
constexpr USHORT kFirstColourCommand = 210;

}  // namespace

void TCellsWnd::MakeColourCurrent(std::int16_t colourPos) {
    // The colour command does it, so the menus and the tool bar follow.
    WinSendMsg(viewHost.hwndFrame, WM_COMMAND, MPFROMSHORT(kFirstColourCommand + colourPos),
               MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

void TCellsWnd::CellAction(HWND hwnd, LONG x, LONG y, int action) {
    if (!HasPuzzle() || hpsMem == 0) return;
    TCellActionContext context;
    context.code = static_cast<TCellActionCode>(action);
    context.curColour = curColour;
    context.dragging = dragging != 0;
    context.hoverKind = hoverKind;
    context.editMode = editMode != 0;
    context.defAction = *viewHost.settings.defAction != 0;
    POINTL corner{-1, -1};
    if (context.code == caUndo) {
        const TUndoEntry* move = history.NewestMove();
        if (move == nullptr) return;
        context.pos = move->pos;
        context.area = puzzle->AreaOf(move->pos);
        context.undoneCell = move->oldCell;
        corner = CellToWindow(move->pos);
    } else {
        context.area = HitTest(x, y, context.pos, corner);
    }

    const TCellDecision decision = DecideCellAction(*puzzle, context);
    if (decision.endDrag) {
        dragging = 0;
        return;
    }
    if (decision.makeCurrent >= 0) MakeColourCurrent(decision.makeCurrent);
    if (!decision.act) return;
    const TCellPos pos = context.pos;
    if (decision.record) {
        // A move that cannot be undone is not made.
        if (!history.Record(pos, puzzle->GetCell(pos.row, pos.col))) return;
        EnableMenuItem(viewHost.hwndMenu, kUndoItem, true);
        EnableMenuItem(viewHost.hwndMenu, kCheckpointsItem, true);
    }
    if (decision.setColour) puzzle->SetColour(pos.row, pos.col, decision.colour);

    DrawCell(pos);
    DrawCellText(signWidth + pos.col * cellPixels, (puzzle->rows - 1 - pos.row) * cellPixels, pos);
    if (decision.setMark) puzzle->SetMark(pos.row, pos.col, decision.mark);
    // The fill took any circle away; a circled cell gets it back whatever changed.
    if (puzzle->GetMark(pos.row, pos.col) != 0)
        DrawMark(pos, false);
    else if (decision.setMark)
        DrawMark(pos, true);
    if (decision.checkLines && !decision.setMark) {
        const RECTL whole{0, 0, bitmapSize.cx, bitmapSize.cy};
        GpiSetViewingLimits(hpsMem, &whole);
        CheckCellLines(hwnd, pos, corner);
    }
    CopyCellToWindow(hwnd, pos, corner);

    if (context.code == caUndo) {
        const TUndoOutcome outcome = history.DropNewestMove();
        for (const std::int32_t id : outcome.removedMenuIds)
            DeleteSubmenuItem(viewHost.hwndMenu, kCheckpointsItem, static_cast<USHORT>(id));
        if (outcome.stackEmptied) {
            puzzle->isModified = 0;
            EnableMenuItem(viewHost.hwndMenu, kUndoItem, false);
            EnableMenuItem(viewHost.hwndMenu, kCheckpointsItem, false);
        }
    }
}
