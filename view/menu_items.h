// Item states of a menu and its submenus, as the view changes them.
#pragma once

#include "pm/win/pmwin.h"

void EnableMenuItem(HWND hwndMenu, USHORT id, bool enabled);
void CheckMenuItem(HWND hwndMenu, USHORT id, bool checked);
// The submenu of item parentId, or 0.
HWND SubmenuOf(HWND hwndMenu, USHORT parentId);
// Items of the submenu of parentId itself: the first checkpoint shares its id with the item
// that holds the checkpoints, so a search from the menu bar would find the holder.
void AppendSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id, PCSZ text);
void DeleteSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id);
