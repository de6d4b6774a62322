// The program-wide state. One file, so that the construction order is the order written here.
#include "shell/program_state.h"

#include "shell/settings.h"
#include "view/cells_window.h"

HAB hab = 0;
HWND hwndFrame = 0;
HWND hwndClient = 0;
HWND hwndStatus = 0;
HWND hwndToolbar = 0;
HWND hwndMenu = 0;
HWND hwndHelp = 0;
HMODULE hmodLang = 0;
HWND hwndPreview = 0;
LONG cxVScroll = 0;
PFNWP oldFrameProc = nullptr;
HBITMAP swatchBitmaps[kPaletteSize] = {};
TIvxArray<std::string>* colourNames = nullptr;

TCellsWnd cellsWnd;
SettingsRecord settings;
GlobalValues gv;

std::string colourName(int paletteIndex) {
    if (colourNames && paletteIndex >= 0 && paletteIndex < colourNames->Count())
        return (*colourNames)[paletteIndex];
    return "#" + std::to_string(paletteIndex);
}
