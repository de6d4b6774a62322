// The menu item states the program sets for the whole run or for a puzzle's undo history.
#include "shell/menu_states.h"

#include "shell/ids.h"

namespace {

void makeConditionalCascade(HWND hwndMenu, USHORT cascade, USHORT defaultItem) {
    MENUITEM item{};
    if (!LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(cascade, TRUE), MPFROMP(&item))) ||
        item.hwndSubMenu == 0)
        return;
    WinSetWindowBits(item.hwndSubMenu, QWL_STYLE, MS_CONDITIONALCASCADE, MS_CONDITIONALCASCADE);
    WinSendMsg(item.hwndSubMenu, MM_SETDEFAULTITEMID, MPFROMSHORT(defaultItem), nullptr);
}

}  // namespace

void setStartMenuStates(HWND hwndMenu, bool helpDisabled) {
    makeConditionalCascade(hwndMenu, MI_NEW_CASCADE, CMD_NEW);
    makeConditionalCascade(hwndMenu, MI_OPEN_CASCADE, CMD_OPEN);
    WinEnableMenuItem(hwndMenu, CMD_NEW_COPY, FALSE);
    enableUndoItems(hwndMenu, false);
    enableModeItems(hwndMenu, false, false);
    if (helpDisabled) WinEnableMenuItem(hwndMenu, CMD_HELP, FALSE);
}

void enableUndoItems(HWND hwndMenu, bool enable) {
    WinEnableMenuItem(hwndMenu, CMD_UNDO, enable);
    WinEnableMenuItem(hwndMenu, MI_CHECKPOINTS, enable);
}

void enableModeItems(HWND hwndMenu, bool puzzleLoaded, bool editMode) {
    WinEnableMenuItem(hwndMenu, CMD_CHECK_PUZZLE, puzzleLoaded && editMode);
    WinEnableMenuItem(hwndMenu, CMD_HINT, puzzleLoaded && !editMode);
}
