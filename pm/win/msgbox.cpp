// Message boxes on the toolkit's message box, answered by the modal script in test mode, and the
// alarm.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/modal_script.h"
#include "pm/win/detail/window.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

struct ButtonSet {
    std::vector<ULONG> ids;  // in the order shown
    ULONG cancel;            // what closing the box answers
};

// The buttons of each MB_* button style; empty for a style the platform does not have.
ButtonSet ButtonsOf(ULONG flStyle) {
    switch (flStyle & 0x000F) {
        case MB_OK: return {{MBID_OK}, MBID_OK};
        case MB_OKCANCEL: return {{MBID_OK, MBID_CANCEL}, MBID_CANCEL};
        case MB_RETRYCANCEL: return {{MBID_RETRY, MBID_CANCEL}, MBID_CANCEL};
        case MB_ABORTRETRYIGNORE: return {{MBID_ABORT, MBID_RETRY, MBID_IGNORE}, MBID_ABORT};
        case MB_YESNO: return {{MBID_YES, MBID_NO}, MBID_NO};
        case MB_YESNOCANCEL: return {{MBID_YES, MBID_NO, MBID_CANCEL}, MBID_CANCEL};
        case MB_CANCEL: return {{MBID_CANCEL}, MBID_CANCEL};
        case MB_ENTER: return {{MBID_ENTER}, MBID_ENTER};
        case MB_ENTERCANCEL: return {{MBID_ENTER, MBID_CANCEL}, MBID_CANCEL};
        default: return {{}, MBID_ERROR};
    }
}

QMessageBox::Icon IconOf(ULONG flStyle) {
    switch (flStyle & 0x00F0) {
        case MB_ICONQUESTION: return QMessageBox::Question;
        case MB_ICONEXCLAMATION: return QMessageBox::Warning;
        case MB_ICONASTERISK: return QMessageBox::Information;
        case MB_ICONHAND: return QMessageBox::Critical;
        default: return QMessageBox::NoIcon;
    }
}

QAbstractButton* AddButton(QMessageBox& box, ULONG id) {
    switch (id) {
        case MBID_OK: return box.addButton(QMessageBox::Ok);
        case MBID_CANCEL: return box.addButton(QMessageBox::Cancel);
        case MBID_ABORT: return box.addButton(QMessageBox::Abort);
        case MBID_RETRY: return box.addButton(QMessageBox::Retry);
        case MBID_IGNORE: return box.addButton(QMessageBox::Ignore);
        case MBID_YES: return box.addButton(QMessageBox::Yes);
        case MBID_NO: return box.addButton(QMessageBox::No);
        default: return box.addButton(QStringLiteral("Enter"), QMessageBox::AcceptRole);
    }
}

QWidget* OwnerWidget(HWND hwndOwner) {
    const Window* owner = hwndOwner != HWND_DESKTOP ? FindWindow(hwndOwner) : nullptr;
    return owner != nullptr && owner->widget ? owner->widget->window() : nullptr;
}

ULONG ShowBox(HWND hwndOwner, const QString& text, const QString& caption, ULONG flStyle, const ButtonSet& set) {
    QMessageBox box(IconOf(flStyle), caption, text, QMessageBox::NoButton, OwnerWidget(hwndOwner));
    box.setTextFormat(Qt::PlainText);
    std::vector<QAbstractButton*> buttons;
    for (ULONG id : set.ids) buttons.push_back(AddButton(box, id));
    const std::size_t defaultIndex = (flStyle & MB_DEFBUTTON3) ? 2 : (flStyle & MB_DEFBUTTON2) ? 1 : 0;
    if (auto* button = qobject_cast<QPushButton*>(buttons[std::min(defaultIndex, buttons.size() - 1)]))
        box.setDefaultButton(button);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (set.ids[i] == set.cancel) box.setEscapeButton(buttons[i]);
    box.setWindowModality(Qt::ApplicationModal);
    bool finished = false;
    QObject::connect(&box, &QMessageBox::finished, &box, [&finished] {
        finished = true;
        WinPostMsg(0, WM_NULL, nullptr, nullptr);  // wakes the modal loop
    });
    box.open();
    RunModalLoop([&finished] { return finished; });
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i]) return set.ids[i];
    return set.cancel;
}

}  // namespace
}  // namespace pm::detail

using namespace pm::detail;

ULONG WinMessageBox(HWND, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow, ULONG flStyle) {
    const ButtonSet set = ButtonsOf(flStyle);
    if (set.ids.empty()) {
        SetLastError(PMERR_INVALID_FLAG);
        return MBID_ERROR;
    }
    const std::string text = pszText ? pszText : "";
    const std::string caption = pszCaption ? pszCaption : "Error";
    if (pmtest::TestMode()) {
        ULONG result = set.cancel;
        if (!TakeModalAnswer({pmtest::Modal::MessageBox, text, caption, flStyle, idWindow}, 0, result))
            return set.cancel;
        if (std::find(set.ids.begin(), set.ids.end(), result) == set.ids.end()) {
            ReportTestFailure("scripted answer " + std::to_string(result) + " is no button of the message box \"" +
                              caption + "\"");
            return set.cancel;
        }
        return result;
    }
    if (!EnsureApplication()) {
        SetLastError(PMERR_NO_DISPLAY);
        return MBID_ERROR;
    }
    return ShowBox(hwndOwner, ToQString(text), ToQString(caption), flStyle, set);
}

BOOL WinAlarm(HWND, ULONG rgfType) {
    if (rgfType > WA_ERROR) {
        SetLastError(PMERR_INVALID_FLAG);
        return FALSE;
    }
    if (!EnsureApplication()) return Fail(PMERR_NO_DISPLAY);
    QApplication::beep();
    return TRUE;
}
