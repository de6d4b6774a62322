// Dialog windows inside the layer: the record kept beside each dialog frame, and running one
// modally (with the modal script in test mode).
#pragma once

#include <functional>

#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"

namespace pm::detail {

struct DialogRecord {
    PFNWP frameProc = nullptr;  // the frame's own procedure, under the dialog procedure
    bool dismissed = false;
    ULONG result = DID_CANCEL;
};

// A hidden top-level (or child) frame to become a dialog: the FCF_* frame controls of flFrame
// that a dialog may have, font (a presentation font such as "9.WarpSans") for it and its
// controls. 0 on failure.
HWND CreateDialogFrame(HWND hwndParent, HWND hwndOwner, ULONG flStyle, ULONG flFrame, PCSZ pszTitle,
                       ULONG id, const std::string& font);
// Makes a frame a dialog: keeps the frame's procedure for WinDefDlgProc and installs pfnDlgProc.
// Called again, it only installs the procedure.
void MakeDialog(HWND hwndFrame, PFNWP pfnDlgProc);
DialogRecord* FindDialog(HWND hwnd);

// Sends the dialog the WM_COMMAND a press of its push button id gives.
MRESULT PressDialogButton(HWND hwndDlg, ULONG id);

// Runs a dialog modally until it is dismissed and answers the result. In test mode it takes the
// next scripted answer of shown's kind instead: a callback runs with the dialog; when the dialog
// is still open afterwards, finish(scripted result) must dismiss it, else that is a failure.
// Without an answer the dialog ends with DID_CANCEL at once.
ULONG RunDialog(HWND hwndDlg, const pmtest::Shown& shown, const std::function<void(ULONG)>& finish);

// Runs the layer's queue until done() holds; false when WM_QUIT came, which goes back to the
// queue for the outer loop.
bool RunModalLoop(const std::function<bool()>& done);

}  // namespace pm::detail
