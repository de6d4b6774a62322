// Item states of a menu, always searching its submenus.
#include "view/menu_items.h"

void EnableMenuItem(HWND hwndMenu, USHORT id, bool enabled) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

void CheckMenuItem(HWND hwndMenu, USHORT id, bool checked) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_CHECKED, checked ? MIA_CHECKED : 0));
}

void DeleteMenuItem(HWND hwndMenu, USHORT id) {
    WinSendMsg(hwndMenu, MM_DELETEITEM, MPFROM2SHORT(id, TRUE), MPVOID);
}

void AppendSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id, PCSZ text) {
    MENUITEM parent{};
    if (!WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(parentId, TRUE), MPFROMP(&parent)) || parent.hwndSubMenu == 0)
        return;
    MENUITEM item{MIT_END, MIS_TEXT, 0, id, 0, 0};
    WinSendMsg(parent.hwndSubMenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
}
