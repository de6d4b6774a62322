// Running dialogs modally on the layer's queue, or from the modal script in test mode.
#include <QWidget>

#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/modal_script.h"
#include "pm/win/detail/window.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

// A modal dialog blocks input to every other window while it is shown.
void SetModal(HWND hwndDlg, bool modal) {
    const Window* dialog = FindWindow(hwndDlg);
    QWidget* widget = dialog ? dialog->widget.data() : nullptr;
    if (widget == nullptr || !widget->isWindow()) return;
    const bool shown = widget->isVisible();
    if (shown) widget->hide();
    widget->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (shown) widget->show();
}

bool Dismissed(HWND hwndDlg) {
    const DialogRecord* dialog = FindDialog(hwndDlg);
    return dialog == nullptr || dialog->dismissed;
}

}  // namespace

bool RunModalLoop(const std::function<bool()>& done) {
    QMSG msg{};
    while (!done()) {
        if (!WinGetMsg(0, &msg, 0, 0, 0)) {
            WinPostMsg(0, WM_QUIT, msg.mp1, msg.mp2);
            return false;
        }
        WinDispatchMsg(0, &msg);
    }
    return true;
}

ULONG RunDialog(HWND hwndDlg, const pmtest::Shown& shown, const std::function<void(ULONG)>& finish) {
    if (FindDialog(hwndDlg) == nullptr) {
        SetLastError(PMERR_INVALID_HWND);
        return DID_ERROR;
    }
    FindDialog(hwndDlg)->dismissed = false;
    SetModal(hwndDlg, true);
    WinShowWindow(hwndDlg, TRUE);
    if (pmtest::TestMode()) {
        ULONG scripted = DID_CANCEL;
        const bool answered = TakeModalAnswer(shown, hwndDlg, scripted);
        if (answered && !Dismissed(hwndDlg)) finish(scripted);
        if (answered && !Dismissed(hwndDlg))
            ReportTestFailure("the dialog \"" + shown.caption + "\" stayed open after its scripted answer " +
                              std::to_string(scripted));
        if (!Dismissed(hwndDlg)) WinDismissDlg(hwndDlg, DID_CANCEL);
    } else if (!RunModalLoop([hwndDlg] { return Dismissed(hwndDlg); })) {
        if (!Dismissed(hwndDlg)) WinDismissDlg(hwndDlg, DID_CANCEL);
    }
    SetModal(hwndDlg, false);
    const DialogRecord* dialog = FindDialog(hwndDlg);
    return dialog != nullptr ? dialog->result : DID_CANCEL;
}

}  // namespace pm::detail

using namespace pm::detail;

ULONG WinProcessDlg(HWND hwndDlg) {
    const Window* dialog = FindWindow(hwndDlg);
    const pmtest::Shown shown{pmtest::Modal::Dialog, "", dialog ? dialog->text : "", 0, dialog ? dialog->id : 0u};
    // An answer the dialog did not give itself is pressed as its command, so the dialog
    // procedure sees it as it would see the button.
    return RunDialog(hwndDlg, shown, [hwndDlg](ULONG command) {
        PressDialogButton(hwndDlg, command);
    });
}

BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult) {
    DialogRecord* dialog = FindDialog(hwndDlg);
    if (dialog == nullptr) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    dialog->dismissed = true;
    dialog->result = usResult & 0xFFFF;
    WinShowWindow(hwndDlg, FALSE);
    WinPostMsg(0, WM_NULL, nullptr, nullptr);  // wakes a modal loop waiting for messages
    return TRUE;
}

ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
    const HWND hwndDlg = WinLoadDlg(hwndParent, hwndOwner, pfnDlgProc, hmod, idDlg, pCreateParams);
    if (hwndDlg == 0) return DID_ERROR;
    const ULONG result = WinProcessDlg(hwndDlg);
    WinDestroyWindow(hwndDlg);
    return result;
}
