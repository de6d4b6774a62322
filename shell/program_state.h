// The program-wide state of gridora: one instance each, for the whole run. The cells window
// object, settings (shell/settings.h) and gv are built in that order before the entry point
// runs and destroyed in the reverse order after it returns.
#pragma once

#include <string>

#include "lib/ivx_array.h"
#include "pm/win/pmwin.h"
#include "shell/ids.h"

class TCellsWnd;

struct GlobalValues {
    std::string homeDir;      // the program's directory with its trailing "/", or empty
    std::string languageDir;  // holds <language>.lng and <language>.html, trailing "/"
    std::string settingsDir;  // holds gridora.ini, trailing "/" (or empty: the current one)
    int debugInfo = 0;        // the status line shows the debug line
};

extern HAB hab;
extern HWND hwndFrame;    // main frame, window id 49
extern HWND hwndClient;   // its client, class "Gridora"
extern HWND hwndStatus;   // status line
extern HWND hwndToolbar;  // tool bar, menu 70 of the program
extern HWND hwndMenu;     // menu bar, menu 50 of the language module
extern HWND hwndHelp;     // help instance; 0 when help is disabled or missing
extern HMODULE hmodLang;  // the language module; 0 once released
extern HWND hwndPreview;  // preview frame; 0 when there is none
extern LONG cxVScroll;    // width of a vertical scroll bar
extern PFNWP oldFrameProc;
extern HBITMAP swatchBitmaps[kPaletteSize];     // 0 where a swatch failed to load
extern TIvxArray<std::string>* colourNames;     // palette names 0 to 15, while the window lives
extern TCellsWnd cellsWnd;  // the one grid view object (view/cells_window.h)
extern GlobalValues gv;

// The palette name of index k, "#k" when it is unknown.
std::string colourName(int paletteIndex);
