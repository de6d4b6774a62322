// Window texts.
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/detail/window.h"

using namespace pm::detail;

BOOL WinSetWindowText(HWND hwnd, PCSZ pszText) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return FALSE;
    window->text = pszText ? pszText : "";
    if (window->cls->textChanged) window->cls->textChanged(*window);
    return TRUE;
}

LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PSZ pchBuffer) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return 0;
    if (pchBuffer == nullptr || cchBufferMax <= 0) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return 0;
    }
    return static_cast<LONG>(CopyCut(window->text, cchBufferMax, pchBuffer));
}

LONG WinQueryWindowTextLength(HWND hwnd) {
    const Window* window = ValidWindow(hwnd);
    return window ? static_cast<LONG>(window->text.size()) : 0;
}
