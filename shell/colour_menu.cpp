// The colour submenu, the colour popup and the tool bar's swatch of the current colour.
#include "shell/colour_menu.h"

#include <algorithm>

#include "shell/ids.h"
#include "shell/program_state.h"
#include "view/cells_window.h"

namespace {

constexpr SHORT shortcutCount = 10;  // Alt-1 .. Alt-9, Alt-0

// The palette index of colour number i, or -1 when the table holds none that the palette has.
int paletteIndex(const TCellsWnd& cells, int i) {
    const TColourTable& table = *cells.puzzle->colours;
    if (i < 0 || i >= table.Count()) return -1;
    const int index = table[i];
    return index >= 0 && index < kPaletteSize ? index : -1;
}

HWND colourSubmenu() {
    MENUITEM item{};
    if (!LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(MI_COLOURS, TRUE), MPFROMP(&item))))
        return 0;
    return item.hwndSubMenu;
}

// The tool bar's colour button shows the swatch of colour number i (none for -1).
void showSwatch(const TCellsWnd& cells, int i) {
    const int index = i < 0 ? -1 : paletteIndex(cells, i);
    const HBITMAP swatch = index < 0 ? 0 : swatchBitmaps[index];
    WinSendMsg(hwndToolbar, MM_SETITEMHANDLE, MPFROMSHORT(CMD_COLOUR_POPUP), MPFROMLONG(swatch));
}

}  // namespace

std::string colourItemText(const std::string& paletteName, int i) {
    if (i >= shortcutCount) return paletteName;
    return paletteName + "\tAlt-" + static_cast<char>('0' + (i + 1) % 10);
}

HWND buildColourMenu(TCellsWnd& cells, int mode) {
    HWND target;
    if (mode == 1) {
        target = colourSubmenu();
        cells.curColour = 0;
    } else {
        target = WinLoadMenu(hwndFrame, 0, MENU_COLOUR_POPUP);
    }
    const int count = std::min<int>(cells.puzzle->colourCount, kColourCommands);
    for (int i = 0; i < count; ++i) {
        const int index = paletteIndex(cells, i);
        const std::string text = colourItemText(index < 0 ? std::string() : colourName(index), i);
        MENUITEM item{MIT_END, MIS_TEXT, 0, colourCommand(i), 0, 0};
        WinSendMsg(target, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text.c_str()));
    }
    if (mode == 1) {
        checkColourItem(cells, target, colourCommand(cells.curColour), TRUE);
        showSwatch(cells, cells.curColour);
    }
    return target;
}

void clearColourMenu(TCellsWnd& cells) {
    const HWND submenu = colourSubmenu();
    for (int i = 0; i < kColourCommands; ++i)
        if (SHORT1FROMMR(WinSendMsg(submenu, MM_DELETEITEM, MPFROM2SHORT(colourCommand(i), FALSE), nullptr)) == 0)
            break;
    showSwatch(cells, -1);
}

void checkColourItem(TCellsWnd&, HWND hwndMenu, USHORT id, BOOL check) {
    WinCheckMenuItem(hwndMenu != 0 ? hwndMenu : colourSubmenu(), id, check);
}

void selectColour(TCellsWnd& cells, USHORT id) {
    const int i = id - colourCommand(0);
    if (!cells.HasPuzzle() || i < 0 || i >= cells.puzzle->colourCount) return;
    checkColourItem(cells, 0, colourCommand(cells.curColour), FALSE);
    cells.curColour = static_cast<std::int16_t>(i);
    checkColourItem(cells, 0, id, TRUE);
    showSwatch(cells, i);
}

void showColourPopup(TCellsWnd& cells, HWND hwndClient) {
    if (!cells.HasPuzzle()) return;
    // Each popup is a new menu; the one shown before has had its answer by now.
    static HWND previous = 0;
    if (previous != 0 && WinIsWindow(hab, previous)) WinDestroyWindow(previous);
    previous = buildColourMenu(cells, 2);
    checkColourItem(cells, previous, colourCommand(cells.curColour), TRUE);
    POINTL pointer{};
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    WinMapWindowPoints(HWND_DESKTOP, hwndClient, &pointer, 1);
    WinPopupMenu(hwndClient, hwndClient, previous, pointer.x, pointer.y, 0,
                 PU_HCONSTRAIN | PU_VCONSTRAIN | PU_MOUSEBUTTON1 | PU_MOUSEBUTTON2 | PU_KEYBOARD);
}
