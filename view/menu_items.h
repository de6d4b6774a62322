// Item states of a menu and its submenus, as the view changes them.
#pragma once

#include "pm/win/pmwin.h"

void EnableMenuItem(HWND hwndMenu, USHORT id, bool enabled);
void CheckMenuItem(HWND hwndMenu, USHORT id, bool checked);
void DeleteMenuItem(HWND hwndMenu, USHORT id);
// Appends a text item to the submenu of item parentId.
void AppendSubmenuItem(HWND hwndMenu, USHORT parentId, USHORT id, PCSZ text);
