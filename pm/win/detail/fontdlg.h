// The font dialog's side for test support: reading and choosing the font of a running dialog.
#pragma once

#include "pm/win/pmdlgtest.h"

namespace pm::detail {

using pmtest::FontChoice;

// The font the dialog shows; false for a window that is no font dialog.
bool FontInDialog(HWND hwndDlg, FontChoice& choice);
// Makes the dialog show a font, as the user would choose it.
bool ChooseFontInDialog(HWND hwndDlg, const FontChoice& choice);

}  // namespace pm::detail
