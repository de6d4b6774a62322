// Menu windows: their items and the MM_* messages, searching submenus where asked.
#include <algorithm>

#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/menu.h"

namespace pm::detail {
namespace {

MenuItemData FromMenuItem(const MENUITEM& mi, PCSZ text) {
    MenuItemData item;
    item.id = mi.id;
    item.style = mi.afStyle;
    item.attribute = mi.afAttribute;
    item.submenu = (mi.afStyle & MIS_SUBMENU) ? mi.hwndSubMenu : 0;
    item.handle = mi.hItem;
    if (text != nullptr && !(mi.afStyle & (MIS_BITMAP | MIS_SEPARATOR))) item.text = text;
    return item;
}

void FillMenuItem(const ItemRef& ref, MENUITEM& mi) {
    mi = MENUITEM{static_cast<SHORT>(ref.index), ref.item->style, ref.item->attribute, ref.item->id,
                  ref.item->submenu, ref.item->handle};
}

// Deletes (MM_DELETEITEM, with its submenu) or removes an item; answers the items left.
MRESULT DropItem(HWND hwnd, MenuState& state, USHORT id, bool search, bool destroySubmenu) {
    const ItemRef ref = FindMenuItem(hwnd, id, search);
    if (ref.item == nullptr) return MRFROMSHORT(state.items.size());
    MenuState* holder = MenuOf(ref.menu);
    const HWND submenu = ref.item->submenu;
    holder->items.erase(holder->items.begin() + static_cast<std::ptrdiff_t>(ref.index));
    const std::size_t left = holder->items.size();
    if (destroySubmenu && submenu != 0) WinDestroyWindow(submenu);
    MenuChanged(ref.menu);
    return MRFROMSHORT(left);
}

MRESULT MenuProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MenuState* state = MenuOf(hwnd);
    if (state == nullptr) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const USHORT id = SHORT1FROMMP(mp1);
    const bool search = SHORT2FROMMP(mp1) != 0;
    switch (msg) {
        case MM_INSERTITEM: {
            const auto* mi = static_cast<const MENUITEM*>(mp1);
            if (mi == nullptr) return MRFROMSHORT(MIT_ERROR);
            auto& items = state->items;
            const std::size_t at = mi->iPosition < 0 ? items.size()
                                                     : std::min<std::size_t>(static_cast<std::size_t>(mi->iPosition), items.size());
            items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), FromMenuItem(*mi, static_cast<PCSZ>(mp2)));
            if (Window* submenu = FindWindow(items[at].submenu)) submenu->owner = FindWindow(hwnd)->owner;
            MenuChanged(hwnd);
            return MRFROMSHORT(at);
        }
        case MM_DELETEITEM:
            return DropItem(hwnd, *state, id, search, true);
        case MM_REMOVEITEM:
            return DropItem(hwnd, *state, id, search, false);
        case MM_QUERYITEM: {
            const ItemRef ref = FindMenuItem(hwnd, id, search);
            if (ref.item == nullptr || mp2 == nullptr) return MRFROMLONG(FALSE);
            FillMenuItem(ref, *static_cast<MENUITEM*>(mp2));
            return MRFROMLONG(TRUE);
        }
        case MM_SETITEM: {
            const auto* mi = static_cast<const MENUITEM*>(mp2);
            const ItemRef ref = mi ? FindMenuItem(hwnd, mi->id, search) : ItemRef{};
            if (ref.item == nullptr) return MRFROMLONG(FALSE);
            ref.item->style = mi->afStyle;
            ref.item->attribute = mi->afAttribute;
            ref.item->submenu = (mi->afStyle & MIS_SUBMENU) ? mi->hwndSubMenu : 0;
            ref.item->handle = mi->hItem;
            MenuChanged(ref.menu);
            return MRFROMLONG(TRUE);
        }
        case MM_QUERYITEMCOUNT:
            return MRFROMSHORT(state->items.size());
        case MM_QUERYITEMTEXT: {
            const ItemRef ref = FindMenuItem(hwnd, id, true);
            return MRFROMSHORT(ref.item ? CopyCut(ref.item->text, SHORT2FROMMP(mp1), static_cast<PSZ>(mp2)) : 0);
        }
        case MM_QUERYITEMTEXTLENGTH: {
            const ItemRef ref = FindMenuItem(hwnd, id, true);
            return MRFROMSHORT(ref.item ? ref.item->text.size() : 0);
        }
        case MM_SETITEMHANDLE:
        case MM_SETITEMTEXT: {
            const ItemRef ref = FindMenuItem(hwnd, id, true);
            if (ref.item == nullptr) return MRFROMLONG(FALSE);
            if (msg == MM_SETITEMHANDLE) ref.item->handle = LONGFROMMP(mp2);
            else ref.item->text = mp2 ? static_cast<PCSZ>(mp2) : "";
            MenuChanged(ref.menu);
            return MRFROMLONG(TRUE);
        }
        case MM_ITEMPOSITIONFROMID: {
            const ItemRef ref = FindMenuItem(hwnd, id, search);
            return MRFROMSHORT(ref.item && ref.menu == hwnd ? static_cast<SHORT>(ref.index) : MIT_NONE);
        }
        case MM_ITEMIDFROMPOSITION: {
            const auto position = static_cast<SHORT>(id);
            if (position < 0 || static_cast<std::size_t>(position) >= state->items.size()) return MRFROMSHORT(MIT_ERROR);
            return MRFROMSHORT(state->items[static_cast<std::size_t>(position)].id);
        }
        case MM_QUERYITEMATTR: {
            const ItemRef ref = FindMenuItem(hwnd, id, search);
            return MRFROMSHORT(ref.item ? ref.item->attribute & SHORT1FROMMP(mp2) : 0);
        }
        case MM_SETITEMATTR: {
            const ItemRef ref = FindMenuItem(hwnd, id, search);
            if (ref.item == nullptr) return MRFROMLONG(FALSE);
            const USHORT mask = SHORT1FROMMP(mp2), data = SHORT2FROMMP(mp2);
            ref.item->attribute = static_cast<USHORT>((ref.item->attribute & ~mask) | (data & mask));
            MenuChanged(ref.menu);
            return MRFROMLONG(TRUE);
        }
        case MM_ISITEMVALID: {
            const ItemRef ref = FindMenuItem(hwnd, id, search);
            return MRFROMLONG(ref.item && !(ref.item->attribute & MIA_DISABLED));
        }
        case MM_SETDEFAULTITEMID:
            state->defaultId = static_cast<SHORT>(id);
            MenuChanged(hwnd);
            return MRFROMLONG(TRUE);
        case MM_QUERYDEFAULTITEMID:
            return MRFROMSHORT(state->defaultId);
        case WM_ADJUSTWINDOWPOS: {
            auto* swp = static_cast<SWP*>(mp1);
            const Window* window = FindWindow(hwnd);
            if (swp && window && (window->style & MS_ACTIONBAR) && (swp->fl & SWP_SIZE))
                swp->cy = MenuRowsHeight(hwnd, swp->cx);
            return nullptr;
        }
        case WM_DESTROY:
            for (const MenuItemData& item : state->items)
                if (item.submenu != 0) WinDestroyWindow(item.submenu);
            for (HBITMAP bitmap : state->ownBitmaps) GpiDeleteBitmap(bitmap);
            state->ownBitmaps.clear();
            return nullptr;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

MenuState* MenuOf(HWND hwndMenu) {
    const Window* window = FindWindow(hwndMenu);
    return window ? window->State<MenuState>() : nullptr;
}

ItemRef FindMenuItem(HWND hwndMenu, USHORT id, bool searchSubmenus) {
    MenuState* state = MenuOf(hwndMenu);
    if (state == nullptr) return {};
    for (std::size_t i = 0; i < state->items.size(); ++i)
        if (state->items[i].id == id) return ItemRef{hwndMenu, i, &state->items[i]};
    if (!searchSubmenus) return {};
    for (const MenuItemData& item : state->items) {
        if (item.submenu == 0 || item.submenu == hwndMenu) continue;
        const ItemRef found = FindMenuItem(item.submenu, id, true);
        if (found.item != nullptr) return found;
    }
    return {};
}

void RegisterMenuClass() {
    WindowClass cls;
    cls.name = WC_MENU;
    cls.proc = MenuProc;
    cls.makeState = [] { return std::make_unique<MenuState>(); };
    cls.createWidget = [](Window& window, QWidget* parent) -> QWidget* {
        // Only a menu bar is a widget of its own; other menus show as popups when opened.
        return (window.style & MS_ACTIONBAR) && parent != nullptr ? MakeMenuBarWidget(window.hwnd, parent) : nullptr;
    };
    cls.presParamChanged = [](Window& window) { MenuChanged(window.hwnd); };
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
