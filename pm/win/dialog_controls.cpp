// Registration of the dialog controls and the helpers they share.
#include "pm/win/detail/dialog_controls.h"

#include <cstring>

namespace pm::detail {

void EnsureDialogControls() {
    static const bool registered = [] {
        RegisterButtonClass();
        RegisterEntryFieldClass();
        RegisterSpinButtonClass();
        RegisterListBoxClass();
        return true;
    }();
    (void)registered;
}

void NotifyOwner(HWND hwndControl, USHORT code) {
    const Window* control = FindWindow(hwndControl);
    if (control == nullptr || control->owner == 0) return;
    Send(control->owner, WM_CONTROL, MPFROM2SHORT(control->id, code), MPFROMHWND(hwndControl));
}

ULONG CopyCut(const std::string& text, LONG cchMax, PSZ buffer) {
    if (buffer == nullptr || cchMax <= 0) return 0;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(cchMax - 1));
    // A cut inside a UTF-8 sequence drops the whole character.
    if (length < text.size())
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<ULONG>(length);
}

QString MnemonicText(const std::string& text) {
    QString shown = ToQString(text);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    shown.replace(QLatin1Char('~'), QLatin1Char('&'));
    return shown;
}

void ShowPresParamFont(Window& window) {
    QWidget* widget = window.widget.data();
    if (widget == nullptr) return;
    if (window.presParams.count(PP_FONTNAMESIZE))
        widget->setFont(PresParamFont(window, widget->font()));
    else
        widget->setFont(QFont());  // inherits the dialog's again
}

}  // namespace pm::detail
