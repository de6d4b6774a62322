// Building a dialog and its controls from a dialog template, in dialog units.
#include <QFontMetrics>

#include "pm/dos/resources.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/window.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

constexpr const char* kDefaultDialogFont = "9.WarpSans";

// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height up.
struct DialogUnits {
    LONG charWidth = 1;
    LONG charHeight = 1;

    LONG X(LONG units) const { return (units * charWidth + 2) / 4; }
    LONG Y(LONG units) const { return (units * charHeight + 4) / 8; }
};

DialogUnits UnitsOf(HWND hwndDlg) {
    const Window* dialog = FindWindow(hwndDlg);
    const QFontMetrics metrics(PresParamFont(*dialog, QFont()));
    return {std::max(metrics.averageCharWidth(), 1), std::max(metrics.height(), 1)};
}

bool AddItems(HWND hwndControl, const pm::res::DialogControl& control) {
    if (control.windowClass == WC_LISTBOX) {
        for (const std::string& item : control.items)
            if (SHORT1FROMMR(WinSendMsg(hwndControl, LM_INSERTITEM, MPFROMSHORT(LIT_END),
                                        MPFROMP(const_cast<char*>(item.c_str())))) >= 0x8000)
                return false;
    }
    if (control.windowClass == WC_SPINBUTTON) {
        if (control.hasRange &&
            !WinSendMsg(hwndControl, SPBM_SETLIMITS, MPFROMLONG(control.upper), MPFROMLONG(control.lower)))
            return false;
        if (!control.items.empty()) {
            std::vector<PCSZ> texts;
            for (const std::string& item : control.items) texts.push_back(item.c_str());
            if (!WinSendMsg(hwndControl, SPBM_SETARRAY, MPFROMP(texts.data()), MPFROMLONG(texts.size())))
                return false;
        }
    }
    return true;
}

HWND CreateControl(HWND hwndDlg, const DialogUnits& units, const pm::res::DialogControl& control) {
    const HWND hwnd = WinCreateWindow(hwndDlg, control.windowClass.c_str(), control.text.c_str(), control.style,
                                      units.X(control.x), units.Y(control.y), units.X(control.cx),
                                      units.Y(control.cy), hwndDlg, HWND_BOTTOM, control.id, nullptr, nullptr);
    if (hwnd == 0) return 0;
    if (!control.font.empty())
        WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(control.font.size() + 1),
                        const_cast<char*>(control.font.c_str()));
    return AddItems(hwnd, control) ? hwnd : 0;
}

// The control that gets the focus first: the first tab stop that can take it, else the first
// control that can.
HWND FirstFocus(HWND hwndDlg) {
    const Window* dialog = FindWindow(hwndDlg);
    HWND fallback = 0;
    for (HWND child : dialog->children) {
        const Window* control = FindWindow(child);
        if (control == nullptr || (control->style & WS_DISABLED) || !control->widget ||
            control->widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (control->style & WS_TABSTOP) return child;
        if (fallback == 0) fallback = child;
    }
    return fallback;
}

// The template places the dialog from its owner's lower left corner.
POINTL DialogOrigin(HWND hwndParent, HWND hwndOwner, LONG x, LONG y) {
    POINTL origin{x, y};
    if (hwndOwner != 0 && hwndOwner != HWND_DESKTOP && hwndOwner != hwndParent)
        WinMapWindowPoints(hwndOwner, hwndParent, &origin, 1);
    return origin;
}

}  // namespace
}  // namespace pm::detail

using namespace pm::detail;

HWND WinLoadDlg(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams) {
    const pm::res::DialogTemplate* dlg = pm::res::FindDialog(hmod, idDlg);
    if (dlg == nullptr) {
        SetLastError(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    const HWND hwndDlg = CreateDialogFrame(hwndParent, hwndOwner, dlg->style, dlg->frameFlags, dlg->title.c_str(),
                                           idDlg, dlg->font.empty() ? kDefaultDialogFont : dlg->font);
    if (hwndDlg == 0) return 0;
    // The dialog procedure sees nothing before WM_INITDLG: notices of controls being filled go
    // to the default procedure.
    MakeDialog(hwndDlg, WinDefDlgProc);
    const DialogUnits units = UnitsOf(hwndDlg);
    const POINTL origin = DialogOrigin(hwndParent, hwndOwner, units.X(dlg->x), units.Y(dlg->y));
    WinSetWindowPos(hwndDlg, HWND_TOP, origin.x, origin.y, units.X(dlg->cx), units.Y(dlg->cy), SWP_MOVE | SWP_SIZE);
    for (const pm::res::DialogControl& control : dlg->controls) {
        if (CreateControl(hwndDlg, units, control) == 0) {
            const ERRORID error = WinGetLastError(0);
            WinDestroyWindow(hwndDlg);
            SetLastError(error != 0 ? error : PMERR_CREATION_ABORTED);
            return 0;
        }
    }
    MakeDialog(hwndDlg, pfnDlgProc);
    const HWND focus = FirstFocus(hwndDlg);
    if (!LONGFROMMR(WinSendMsg(hwndDlg, WM_INITDLG, MPFROMHWND(focus), pCreateParams)) && focus != 0)
        WinSetFocus(HWND_DESKTOP, focus);
    if ((dlg->style & WS_VISIBLE) && WinIsWindow(0, hwndDlg)) WinShowWindow(hwndDlg, TRUE);
    return WinIsWindow(0, hwndDlg) ? hwndDlg : 0;
}
