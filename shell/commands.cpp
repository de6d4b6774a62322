// The main window's commands.
#include "shell/commands.h"

#include "shell/check_puzzle_command.h"
#include "shell/colour_menu.h"
#include "shell/file_commands.h"
#include "shell/hint_command.h"
#include "shell/ids.h"
#include "shell/menu_states.h"
#include "shell/messages.h"
#include "shell/new_puzzle_command.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/title_status.h"
#include "view/cells_window.h"
#include "view/preview.h"

namespace {

void Undo(HWND hwnd) {
    if (cellsWnd.history.MoveCount() > 0) cellsWnd.CellAction(hwnd, 0, 0, caUndo);
}

void SwitchEditMode(HWND hwnd) {
    cellsWnd.SetEditMode(!cellsWnd.editMode);
    if (!cellsWnd.editMode) clearCheckMarks(cellsWnd, hwnd);
    enableModeItems(hwndMenu, cellsWnd.HasPuzzle(), cellsWnd.editMode != 0);
}

void Preview() {
    if (!hwndPreview) {
        CreatePreview(cellsWnd);
        return;
    }
    WinSetWindowPos(hwndPreview, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE | SWP_SHOW | SWP_ACTIVATE | SWP_ZORDER);
    WinPostMsg(hwndPreview, WM_COMMAND, MPFROMSHORT(CMD_PREVIEW_REFRESH), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

void ChooseFont(HWND hwnd) {
    if (!chooseFont(hwnd) || !cellsWnd.HasPuzzle()) return;
    cellsWnd.ComputeCellSize(hwnd);
    cellsWnd.UpdateScrollBar(hwnd, kHorzBar, 0);
    cellsWnd.UpdateScrollBar(hwnd, kVertBar, 0);
    cellsWnd.RedrawAll(hwnd, true);
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

void Help() {
    if (!settings.disableHelp) WinSendMsg(hwndHelp, HM_HELP_CONTENTS, MPVOID, MPVOID);
}

void About(HWND hwnd) {
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, hwnd, WinDefDlgProc, 0, DLG_ABOUT, nullptr);
    if (!dialog) {
        showError(hmodLang, IDS_NO_ABOUT);
        return;
    }
    WinProcessDlg(dialog);
    WinDestroyWindow(dialog);
}

void ToggleDebugLine() {
    gv.debugInfo = !gv.debugInfo;
    setStatusText("");
}

}  // namespace

void runCommand(HWND hwnd, USHORT id) {
    if (id >= CMD_COLOUR_FIRST && id <= CMD_COLOUR_LAST) {
        selectColour(cellsWnd, id);
        return;
    }
    if (id >= CMD_CHECKPOINT_FIRST && id <= CMD_CHECKPOINT_LAST) {
        cellsWnd.ReturnToCheckpoint(id);
        return;
    }
    switch (id) {
        case CMD_NEW:
        case CMD_NEW_COPY: newPuzzle(cellsWnd, hwnd); break;
        case CMD_OPEN: openPuzzle(cellsWnd, hwnd, lfGrid); break;
        case CMD_OPEN_GAME: openPuzzle(cellsWnd, hwnd, lfResult); break;
        case CMD_SAVE:
        case CMD_SAVE_AS: savePuzzle(cellsWnd, hwnd, id); break;
        case CMD_CLOSE: closePuzzle(cellsWnd, hwnd); break;
        case CMD_EXIT: WinPostMsg(hwnd, WM_CLOSE, MPVOID, MPVOID); break;
        case CMD_UNDO: Undo(hwnd); break;
        case CMD_SET_CHECKPOINT: cellsWnd.SetCheckpoint(); break;
        case CMD_EDIT_MODE: SwitchEditMode(hwnd); break;
        case CMD_CHECK_PUZZLE: checkPuzzle(cellsWnd, hwnd); break;
        case CMD_HINT: giveHint(cellsWnd, hwnd); break;
        case CMD_PREVIEW: Preview(); break;
        case CMD_FONT: ChooseFont(hwnd); break;
        case CMD_COLOUR_POPUP:
            if (cellsWnd.HasPuzzle()) showColourPopup(cellsWnd, hwnd);
            break;
        case CMD_HELP: Help(); break;
        case CMD_ABOUT: About(hwnd); break;
        case CMD_DEBUG_LINE: ToggleDebugLine(); break;
    }
}
