// The frame the standard dialogs share: a toolkit dialog shown inside a dialog frame, the
// frame's push buttons in a row at the lower left, and between them room for what a hook adds.
#pragma once

#include <QWidget>
#include <vector>

#include "pm/win/pmwin.h"

namespace pm::detail {

struct StdDialogButton {
    ULONG id;
    const char* text;
    ULONG style;  // BS_DEFAULT, BS_HELP
};

// A hidden dialog frame titled pszTitle whose procedure is pfnDlgProc, holding content (which
// it takes over) and the buttons. hookRoom is the height kept free above the buttons.
// Centred in the parent when centre is set, else at (x, y). 0 on failure.
HWND CreateStdDialog(HWND hwndParent, HWND hwndOwner, PCSZ pszTitle, QWidget* content,
                     const std::vector<StdDialogButton>& buttons, LONG hookRoom, bool centre, LONG x, LONG y);
// Lays content and buttons out for the frame's present size (on WM_SIZE).
void LayoutStdDialog(HWND hwndDlg);
// The content widget of a standard dialog, or null.
QWidget* StdDialogContent(HWND hwndDlg);

}  // namespace pm::detail
