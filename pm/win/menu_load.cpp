// Menus loaded from resources by id, with their submenus and bitmap items.
#include "pm/dos/resources.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/menu.h"

namespace pm::detail {
namespace {

void SetFont(HWND hwndMenu, const std::string& font) {
    if (!font.empty())
        WinSetPresParam(hwndMenu, PP_FONTNAMESIZE, static_cast<ULONG>(font.size() + 1), const_cast<char*>(font.c_str()));
}

// Adds the resource's items to hwndMenu; submenus become object windows owned by owner.
void Fill(HWND hwndMenu, const pm::res::Menu& menu, HMODULE hmod, HWND owner, HPS screen) {
    for (const pm::res::MenuItem& source : menu.items) {
        MENUITEM mi{MIT_END, static_cast<USHORT>(source.style), static_cast<USHORT>(source.attribute), source.id, 0, 0};
        if (source.submenu) {
            mi.hwndSubMenu = WinCreateWindow(HWND_OBJECT, WC_MENU, "", source.submenu->style, 0, 0, 0, 0, owner,
                                             HWND_BOTTOM, source.id, nullptr, nullptr);
            SetFont(mi.hwndSubMenu, source.submenu->font);
            Fill(mi.hwndSubMenu, *source.submenu, hmod, owner, screen);
        }
        if (source.style & MIS_BITMAP) {
            // A picture the module lacks leaves the item blank, as on the platform.
            mi.hItem = static_cast<ULONG>(GpiLoadBitmap(screen, hmod, source.bitmap, 0, 0));
            TakeLastError();
            if (mi.hItem != 0) MenuOf(hwndMenu)->ownBitmaps.push_back(mi.hItem);
        }
        WinSendMsg(hwndMenu, MM_INSERTITEM, &mi, const_cast<char*>(source.text.c_str()));
    }
}

}  // namespace
}  // namespace pm::detail

using namespace pm::detail;

HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu) {
    if (ValidWindow(hwndFrame) == nullptr) return 0;
    const pm::res::Menu* menu = pm::res::FindMenu(hmod, idMenu);
    if (menu == nullptr) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    const bool bar = (menu->style & MS_ACTIONBAR) != 0;
    const HWND hwnd = WinCreateWindow(hwndFrame, WC_MENU, "", menu->style, 0, 0, 0, 0, hwndFrame,
                                      bar ? HWND_TOP : HWND_BOTTOM, FID_MENU, nullptr, nullptr);
    if (hwnd == 0) return 0;
    SetFont(hwnd, menu->font);
    const HPS screen = WinGetScreenPS(HWND_DESKTOP);
    Fill(hwnd, *menu, hmod, hwndFrame, screen);
    WinReleasePS(screen);
    if (bar) WinShowWindow(hwnd, TRUE);
    return hwnd;
}
