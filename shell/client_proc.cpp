// The client window procedure: creation, size, paint, close and the solved notice here; the
// mouse and keys in mouse_input.cpp, the commands in commands.cpp.
#include "shell/client_proc.h"

#include "shell/commands.h"
#include "shell/file_commands.h"
#include "shell/ids.h"
#include "shell/messages.h"
#include "shell/mouse_input.h"
#include "shell/program_state.h"
#include "shell/settings.h"
#include "shell/startup.h"
#include "view/cells_window.h"

namespace {

void Created(HWND hwnd) {
    hwndClient = hwnd;
    cellsWnd.WindowCreated(hwnd);
    cxVScroll = WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    const HPS hps = WinGetPS(hwnd);
    bool missing = false;
    for (int k = 0; k < kPaletteSize; ++k) {
        swatchBitmaps[k] = GpiLoadBitmap(hps, 0, BMP_SWATCH_FIRST + k, 0, 0);
        if (!swatchBitmaps[k]) {
            errorBox("Colour Error!");
            missing = true;
        }
    }
    WinReleasePS(hps);
    if (missing) showError(hmodLang, IDS_NO_SWATCHES);
}

// Closing the main window: false keeps it open when the player keeps the puzzle.
bool Closing(HWND hwnd) {
    if (!closePuzzle(cellsWnd, hwnd)) return false;
    if (hwndPreview) WinDestroyWindow(hwndPreview);
    hwndPreview = 0;
    saveSettings();
    releaseLanguage();
    return true;
}

void SolvedNotice() {
    const std::string caption = loadText(hmodLang, IDS_SOLVED_CAPTION);
    const std::string text = loadText(hmodLang, IDS_SOLVED_TEXT);
    messageBox(text.c_str(), caption.c_str(), kNoticeStyle);
}

}  // namespace

MRESULT clientWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            Created(hwnd);
            break;
        case WM_SIZE:
            cellsWnd.SizeChanged(hwnd, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
            break;
        case WM_PAINT:
            cellsWnd.Paint(hwnd);
            break;
        case WM_CLOSE:
            if (!Closing(hwnd)) return 0;
            break;
        case WM_COMMAND:
            runCommand(hwnd, SHORT1FROMMP(mp1));
            return 0;
        case WM_HSCROLL:
        case WM_VSCROLL:
            return cellsWnd.ScrollMessage(hwnd, msg, mp2);
        case WM_MOUSEMOVE:
        case WM_BUTTON1DOWN:
        case WM_BUTTON2DOWN:
        case WM_BUTTON1UP:
        case WM_BUTTON2UP:
            mouseMessage(hwnd, msg, mp1, mp2);
            break;
        case WM_CHAR:
            if (typedCharacter(hwnd, mp1, mp2)) return 0;
            break;
        case WM_PUZZLE_NOTICE:
            // A return to a checkpoint may pass a solved state on its way back.
            if (cellsWnd.PictureSolved()) SolvedNotice();
            break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
