// Push buttons (WC_BUTTON): a click tells the owner with WM_COMMAND, or WM_HELP for BS_HELP.
#include <QPushButton>

#include "pm/win/detail/dialog_controls.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

// A click of the user is posted, since the owner may destroy the button while it handles the
// command; BM_CLICK sends it at once.
void Press(HWND hwnd, bool fromPointer) {
    const Window* button = FindWindow(hwnd);
    if (button == nullptr || button->owner == 0) return;
    const ULONG msg = (button->style & BS_HELP) ? WM_HELP : WM_COMMAND;
    const MPARAM mp1 = MPFROM2SHORT(button->id, 0);
    const MPARAM mp2 = MPFROM2SHORT(CMDSRC_PUSHBUTTON, fromPointer ? TRUE : FALSE);
    if (fromPointer)
        WinPostMsg(button->owner, msg, mp1, mp2);
    else
        Send(button->owner, msg, mp1, mp2);
}

void ShowStyle(Window& window) {
    if (auto* button = qobject_cast<QPushButton*>(window.widget.data()))
        button->setDefault((window.style & BS_DEFAULT) != 0);
}

QWidget* CreateButton(Window& window, QWidget* parent) {
    auto* button = new QPushButton(MnemonicText(window.text), parent);
    button->setAutoDefault(false);
    button->setDefault((window.style & BS_DEFAULT) != 0);
    button->setFocusPolicy((window.style & BS_NOPOINTERFOCUS) ? Qt::TabFocus : Qt::StrongFocus);
    const HWND hwnd = window.hwnd;
    QObject::connect(button, &QPushButton::clicked, button, [hwnd] { Press(hwnd, true); });
    return button;
}

MRESULT ButtonProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == BM_CLICK) {
        if (WinIsWindowEnabled(hwnd)) Press(hwnd, false);
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

void RegisterButtonClass() {
    WindowClass cls;
    cls.name = WC_BUTTON;
    cls.proc = ButtonProc;
    cls.createWidget = CreateButton;
    cls.textChanged = [](Window& window) {
        if (auto* button = qobject_cast<QPushButton*>(window.widget.data()))
            button->setText(MnemonicText(window.text));
    };
    cls.styleChanged = ShowStyle;
    cls.presParamChanged = ShowPresParamFont;
    RegisterLayerClass(std::move(cls));
}

}  // namespace pm::detail
