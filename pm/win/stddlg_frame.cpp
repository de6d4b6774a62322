// The frame the standard dialogs share: content, a row of push buttons and room for a hook.
#include "pm/win/detail/stddlg_frame.h"

#include <QPointer>
#include <QPushButton>
#include <map>

#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/window.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

constexpr LONG kMargin = 8;
constexpr LONG kMinButtonWidth = 90;
constexpr LONG kMinContentWidth = 520;
constexpr const char* kStdDialogFont = "9.WarpSans";

struct StdDialog {
    QPointer<QWidget> content;
    std::vector<HWND> buttons;
    LONG hookRoom = 0;
};

std::map<HWND, StdDialog>& dialogs() {
    static Lasting<std::map<HWND, StdDialog>> instance;
    return *instance;
}

QSize ButtonSize(HWND hwndButton) {
    const Window* button = FindWindow(hwndButton);
    if (button == nullptr || !button->widget) return {kMinButtonWidth, 28};
    const QSize hint = button->widget->sizeHint();
    return {std::max<int>(hint.width(), kMinButtonWidth), hint.height()};
}

LONG BottomRoom(const StdDialog& dialog) {
    LONG height = 0;
    for (HWND button : dialog.buttons) height = std::max<LONG>(height, ButtonSize(button).height());
    return kMargin + height + dialog.hookRoom + kMargin;
}

}  // namespace

HWND CreateStdDialog(HWND hwndParent, HWND hwndOwner, PCSZ pszTitle, QWidget* content,
                     const std::vector<StdDialogButton>& buttons, LONG hookRoom, bool centre, LONG x, LONG y) {
    const HWND hwndDlg = CreateDialogFrame(hwndParent, hwndOwner, WS_CLIPSIBLINGS,
                                           FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, pszTitle, 0, kStdDialogFont);
    const Window* frame = FindWindow(hwndDlg);
    if (frame == nullptr || !frame->widget) {
        delete content;
        if (hwndDlg != 0) WinDestroyWindow(hwndDlg);
        return 0;
    }
    MakeDialog(hwndDlg, WinDefDlgProc);
    content->setParent(frame->widget.data());
    content->setWindowFlags(Qt::Widget);
    content->show();
    std::erase_if(dialogs(), [](const auto& entry) { return FindWindow(entry.first) == nullptr; });
    StdDialog& dialog = dialogs()[hwndDlg];
    dialog.content = content;
    dialog.hookRoom = hookRoom;
    for (const StdDialogButton& button : buttons) {
        const HWND hwnd = WinCreateWindow(hwndDlg, WC_BUTTON, button.text, WS_VISIBLE | WS_TABSTOP | button.style,
                                          0, 0, 0, 0, hwndDlg, HWND_BOTTOM, button.id, nullptr, nullptr);
        if (hwnd == 0) {
            WinDestroyWindow(hwndDlg);
            return 0;
        }
        dialog.buttons.push_back(hwnd);
    }
    const QSize hint = content->sizeHint();
    const LONG cx = std::max<LONG>(hint.width(), kMinContentWidth);
    const LONG cy = hint.height() + BottomRoom(dialog);
    if (centre) {
        SWP parent{};
        WinQueryWindowPos(hwndParent, &parent);
        if (hwndParent == HWND_DESKTOP) {
            parent.cx = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
            parent.cy = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
        }
        x = (parent.cx - cx) / 2;
        y = (parent.cy - cy) / 2;
    }
    WinSetWindowPos(hwndDlg, HWND_TOP, x, y, cx, cy, SWP_MOVE | SWP_SIZE);
    LayoutStdDialog(hwndDlg);
    return hwndDlg;
}

void LayoutStdDialog(HWND hwndDlg) {
    auto found = dialogs().find(hwndDlg);
    const Window* frame = FindWindow(hwndDlg);
    if (found == dialogs().end() || frame == nullptr) return;
    const StdDialog& dialog = found->second;
    LONG x = kMargin;
    for (HWND button : dialog.buttons) {
        if (!(WinQueryWindowULong(button, QWL_STYLE) & WS_VISIBLE)) continue;
        const QSize size = ButtonSize(button);
        WinSetWindowPos(button, 0, x, kMargin, size.width(), size.height(), SWP_MOVE | SWP_SIZE);
        x += size.width() + kMargin;
    }
    if (dialog.content)
        dialog.content->setGeometry(0, 0, frame->cx, std::max<LONG>(frame->cy - BottomRoom(dialog), 0));
}

QWidget* StdDialogContent(HWND hwndDlg) {
    auto found = dialogs().find(hwndDlg);
    return found != dialogs().end() && FindWindow(hwndDlg) != nullptr ? found->second.content.data() : nullptr;
}

}  // namespace pm::detail
