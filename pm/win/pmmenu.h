// Menus (menu bar, bitmap tool bar, submenus, popups), accelerator tables and the resources
// loaded by id: strings, menus, accelerator tables, pointers. Included by pm/win/pmwin.h.
#pragma once

#include "pm/win/pmwin.h"

// ---------------------------------------------------------------------------------------------
// Menus. A menu is a window of class WC_MENU; each submenu is a menu window of its own
// (hwndSubMenu), owned by the menu's owner. Choosing an item sends WM_COMMAND (CMDSRC_MENU) to
// the owner; a frame passes it on to its client.

struct MENUITEM {
    SHORT iPosition;
    USHORT afStyle;      // MIS_*
    USHORT afAttribute;  // MIA_*
    USHORT id;
    HWND hwndSubMenu;
    ULONG hItem;  // MIS_BITMAP: the HBITMAP shown (0: blank)
};

constexpr SHORT MIT_END = -1;
constexpr SHORT MIT_NONE = -1;
constexpr SHORT MIT_MEMERROR = -1;
constexpr SHORT MIT_ERROR = -1;
constexpr SHORT MIT_FIRST = -2;
constexpr SHORT MIT_LAST = -3;

// mp1 of the item messages is MPFROM2SHORT(id, search submenus) unless noted.
constexpr ULONG MM_INSERTITEM = 0x0180;           // mp1 MENUITEM*, mp2 text; answers the position
constexpr ULONG MM_DELETEITEM = 0x0181;           // answers the number of items left
constexpr ULONG MM_QUERYITEM = 0x0182;            // mp2 MENUITEM* filled
constexpr ULONG MM_SETITEM = 0x0183;              // mp1 (0, search), mp2 MENUITEM*
constexpr ULONG MM_QUERYITEMCOUNT = 0x0184;
constexpr ULONG MM_REMOVEITEM = 0x0188;           // like MM_DELETEITEM, the submenu survives
constexpr ULONG MM_QUERYITEMTEXT = 0x018B;        // mp1 (id, buffer size), mp2 buffer; answers length
constexpr ULONG MM_QUERYITEMTEXTLENGTH = 0x018C;  // mp1 (id)
constexpr ULONG MM_SETITEMHANDLE = 0x018D;        // mp1 (id), mp2 handle
constexpr ULONG MM_SETITEMTEXT = 0x018E;          // mp1 (id), mp2 text
constexpr ULONG MM_ITEMPOSITIONFROMID = 0x018F;
constexpr ULONG MM_ITEMIDFROMPOSITION = 0x0190;   // mp1 position
constexpr ULONG MM_QUERYITEMATTR = 0x0191;        // mp2 mask; answers attributes & mask
constexpr ULONG MM_SETITEMATTR = 0x0192;          // mp2 (mask, data)
constexpr ULONG MM_ISITEMVALID = 0x0193;
constexpr ULONG MM_QUERYDEFAULTITEMID = 0x0431;
constexpr ULONG MM_SETDEFAULTITEMID = 0x0432;     // mp1 id

// Loads menu idMenu from module hmod (0: the program's own resources) with hwndFrame as parent
// and owner and id FID_MENU. A menu bar (MS_ACTIONBAR) is visible and goes on top of its
// siblings; any other menu (a popup template) is hidden, at the bottom of its siblings.
// Bitmap items show the bitmap their resource names, loaded from the same module.
HWND WinLoadMenu(HWND hwndFrame, HMODULE hmod, ULONG idMenu);

// WinPopupMenu options.
constexpr ULONG PU_POSITIONONITEM = 0x0001;
constexpr ULONG PU_HCONSTRAIN = 0x0002;
constexpr ULONG PU_VCONSTRAIN = 0x0004;
constexpr ULONG PU_NONE = 0x0000;
constexpr ULONG PU_MOUSEBUTTON1DOWN = 0x0008;
constexpr ULONG PU_MOUSEBUTTON2DOWN = 0x0010;
constexpr ULONG PU_SELECTITEM = 0x0020;
constexpr ULONG PU_MOUSEBUTTON1 = 0x0040;
constexpr ULONG PU_MOUSEBUTTON2 = 0x0080;
constexpr ULONG PU_MOUSEBUTTON3 = 0x0100;
constexpr ULONG PU_KEYBOARD = 0x0200;

// Shows hwndMenu as a popup at (x, y) in hwndParent's coordinates and returns at once; a
// choice reaches hwndOwner later as WM_COMMAND (CMDSRC_MENU). In test mode the modal script
// answers instead (pm/win/pmtest.h): the item id chosen, or 0 for no choice.
BOOL WinPopupMenu(HWND hwndParent, HWND hwndOwner, HWND hwndMenu, LONG x, LONG y, LONG idItem, ULONG fs);

// ---------------------------------------------------------------------------------------------
// Accelerator tables. A key press matching an entry of the focus window's frame table (or of
// the queue's table) becomes WM_COMMAND (CMDSRC_ACCELERATOR) to that frame instead of WM_CHAR.

struct ACCEL {
    USHORT fs;   // AF_*
    USHORT key;  // character code (AF_CHAR) or VK_* (AF_VIRTUALKEY)
    USHORT cmd;
};

HACCEL WinLoadAccelTable(HAB hab, HMODULE hmod, ULONG idAccelTable);
// hwndFrame 0: the queue's table.
BOOL WinSetAccelTable(HAB hab, HACCEL haccel, HWND hwndFrame);
HACCEL WinQueryAccelTable(HAB hab, HWND hwndFrame);
BOOL WinDestroyAccelTable(HACCEL haccel);

// ---------------------------------------------------------------------------------------------
// Strings and pointers.

// Copies string id of hmod (0: the program's own resources) into pchBuffer, cut to
// cchMax - 1 characters and terminated; never writes past cchMax. Answers the length copied,
// 0 when there is no such string (and the buffer, when it has room, holds "").
LONG WinLoadString(HAB hab, HMODULE hmod, ULONG id, LONG cchMax, PSZ pchBuffer);

HPOINTER WinLoadPointer(HWND hwndDesktop, HMODULE hmod, ULONG idres);
BOOL WinDestroyPointer(HPOINTER hptr);

// ---------------------------------------------------------------------------------------------
// The platform's helpers over the item messages, searching submenus.

inline BOOL WinEnableMenuItem(HWND hwndMenu, USHORT id, BOOL fEnable) {
    return LONGFROMMR(WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                                 MPFROM2SHORT(MIA_DISABLED, fEnable ? 0 : MIA_DISABLED))) != 0;
}
inline BOOL WinCheckMenuItem(HWND hwndMenu, USHORT id, BOOL fCheck) {
    return LONGFROMMR(WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                                 MPFROM2SHORT(MIA_CHECKED, fCheck ? MIA_CHECKED : 0))) != 0;
}
inline BOOL WinIsMenuItemEnabled(HWND hwndMenu, USHORT id) {
    return (LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                  MPFROMLONG(MIA_DISABLED))) & MIA_DISABLED) == 0;
}
inline BOOL WinIsMenuItemChecked(HWND hwndMenu, USHORT id) {
    return (LONGFROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                  MPFROMLONG(MIA_CHECKED))) & MIA_CHECKED) != 0;
}
