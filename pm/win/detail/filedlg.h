// The file dialog's side for test support: driving a running file dialog as its user would.
#pragma once

#include <string>

#include "pm/pmdef.h"

namespace pm::detail {

// Selects fileName (a name in the directory shown; empty: nothing) in the file list: the name
// field takes it and the dialog procedure hears LN_SELECT. False for a window that is no file
// dialog.
bool SelectFileInDialog(HWND hwndDlg, const std::string& fileName);
// Types text into the name field.
bool TypeFileName(HWND hwndDlg, const std::string& text);
// Presses OK; answers whether the dialog accepted the name and ended.
bool PressFileDialogOk(HWND hwndDlg);

}  // namespace pm::detail
