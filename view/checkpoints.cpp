// Checkpoints carried out: setting one lists it in the checkpoint submenu; returning to one
// sends the undo command once per move made since.
#include <ctime>

#include "view/cells_window.h"
#include "view/menu_items.h"
#include "view/view_host.h"

namespace {

constexpr USHORT kUndoCommand = 121;
constexpr USHORT kCheckpointsItem = 230;

}  // namespace

void TCellsWnd::SetCheckpoint() {
    const TCheckpointOutcome outcome = history.SetCheckpoint(std::time(nullptr));
    if (!outcome.set || outcome.added == nullptr) return;
    if (outcome.droppedMenuId != 0) DeleteSubmenuItem(viewHost.hwndMenu, kCheckpointsItem, static_cast<USHORT>(outcome.droppedMenuId));
    AppendSubmenuItem(viewHost.hwndMenu, kCheckpointsItem, static_cast<USHORT>(outcome.added->menuId),
                      outcome.added->label);
}

void TCellsWnd::ReturnToCheckpoint(std::int32_t menuId) {
    // Counted once: each undo shortens the stack and, at the end, removes the checkpoint.
    const std::int32_t undos = history.UndosToReturn(menuId);
    for (std::int32_t i = 0; i < undos; ++i)
        WinSendMsg(viewHost.hwndFrame, WM_COMMAND, MPFROMSHORT(kUndoCommand), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

void TCellsWnd::ClearHistory() {
    for (const std::int32_t id : history.Clear()) DeleteSubmenuItem(viewHost.hwndMenu, kCheckpointsItem, static_cast<USHORT>(id));
}
