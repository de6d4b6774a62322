// Item states of a menu, always searching its submenus.
#include "view/menu_items.h"

void EnableMenuItem(HWND hwndMenu, USHORT id, bool enabled) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

void CheckMenuItem(HWND hwndMenu, USHORT id, bool checked) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE), MPFROM2SHORT(MIA_CHECKED, checked ? MIA_CHECKED : 0));
}

HWND SubmenuOf(HWND hwndMenu, USHORT parentId) {
    MENUITEM parent{};
    if (!WinSendMsg(hwndMenu, MM_QUERYITEM, MPFROM2SHORT(parentId, TRUE), MPFROMP(&parent))) return 0;
    return parent.hwndSubMenu;
}

void AppendSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id, PCSZ text) {
    const HWND submenu = SubmenuOf(hwndMenu, parentId);
    if (submenu == 0) return;
    MENUITEM item{MIT_END, MIS_TEXT, 0, id, 0, 0};
    WinSendMsg(submenu, MM_INSERTITEM, MPFROMP(&item), MPFROMP(text));
}

void DeleteSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id) {
    const HWND submenu = SubmenuOf(hwndMenu, parentId);
    if (submenu != 0) WinSendMsg(submenu, MM_DELETEITEM, MPFROM2SHORT(id, FALSE), MPVOID);
}
