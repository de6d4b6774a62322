// The colour submenu of the menu bar, the colour popup and the tool bar's colour swatch.
#pragma once

#include <string>

#include "pm/win/pmwin.h"
#include "shell/ids.h"

class TCellsWnd;

// Colour number i of a puzzle is offered under this command.
constexpr USHORT colourCommand(int i) { return static_cast<USHORT>(CMD_COLOUR_FIRST + i); }

// Text of colour number i: the palette name, and for the first ten "\tAlt-" with the digit
// of its accelerator (1..9, then 0).
std::string colourItemText(const std::string& paletteName, int i);

// Mode 1 fills the menu bar's colour submenu, makes colour 0 current and returns the submenu;
// any other mode fills a new popup from menu 51 and returns it.
HWND buildColourMenu(TCellsWnd& cells, int mode);
// Empties the menu bar's colour submenu and blanks the tool bar swatch.
void clearColourMenu(TCellsWnd& cells);
// Sets (check non-zero) or clears the check mark of item id in hwndMenu (0: the menu bar's
// colour submenu).
void checkColourItem(TCellsWnd& cells, HWND hwndMenu, USHORT id, BOOL check);

// Commands 210..225: makes colour id - 210 current when the puzzle has it.
void selectColour(TCellsWnd& cells, USHORT id);
// Command 250: the colour popup at the pointer, over the client.
void showColourPopup(TCellsWnd& cells, HWND hwndClient);
