// The font dialog's side for test support: reading and choosing the font of a running dialog.
#pragma once

#include <string>

#include "pm/gpi/pmgpi.h"

namespace pm::detail {

struct FontChoice {
    std::string family;
    FIXED pointSize = 0;     // 16.16 points
    USHORT fsSelection = 0;  // FATTR_SEL_ITALIC, _BOLD, _UNDERSCORE, _STRIKEOUT
};

// The font the dialog shows; false for a window that is no font dialog.
bool FontInDialog(HWND hwndDlg, FontChoice& choice);
// Makes the dialog show a font, as the user would choose it.
bool ChooseFontInDialog(HWND hwndDlg, const FontChoice& choice);

}  // namespace pm::detail
