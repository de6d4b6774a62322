// Test helper: the labels of a dialog that do not show whole at the font the dialog has.
// A label is cut across when a copy of it a little wider shows ink beyond the label's own
// width, and cut up or down when ink touches its top or bottom row.
#pragma once

#include <string>
#include <vector>

#include "pm/dos/resources.h"
#include "pm/win/pmtest.h"
#include "pm/win/pmwin.h"

namespace dialog_labels {

constexpr LONG kMargin = 8;  // wider than the gap between two letters

inline bool Ink(HWND hwnd, LONG x, LONG y) {
    const ULONG rgb = pmtest::Pixel(hwnd, x, y);
    return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 128;
}

inline bool InkInColumns(HWND hwnd, LONG first, LONG end, LONG cy) {
    for (LONG x = first; x < end; ++x)
        for (LONG y = 0; y < cy; ++y)
            if (Ink(hwnd, x, y)) return true;
    return false;
}

inline bool Cut(HWND hwndDlg, HWND label, const pm::res::DialogControl& control) {
    SWP swp{};
    WinQueryWindowPos(label, &swp);
    for (LONG x = 0; x < swp.cx; ++x)
        if (Ink(label, x, 0) || Ink(label, x, swp.cy - 1)) return true;
    const HWND copy = WinCreateWindow(hwndDlg, WC_STATIC, control.text.c_str(), control.style, 0, 0,
                                      swp.cx + 2 * kMargin, swp.cy, hwndDlg, HWND_TOP, 0xFFFE, nullptr, nullptr);
    if (!control.font.empty())
        WinSetPresParam(copy, PP_FONTNAMESIZE, static_cast<ULONG>(control.font.size() + 1),
                        const_cast<char*>(control.font.c_str()));
    pmtest::Pump();
    // Where the label's own width lies in the copy, by its alignment.
    const LONG offset = (control.style & DT_CENTER) ? kMargin : (control.style & DT_RIGHT) ? 2 * kMargin : 0;
    const bool cut = InkInColumns(copy, 0, offset, swp.cy) ||
                     InkInColumns(copy, offset + swp.cx, swp.cx + 2 * kMargin, swp.cy);
    WinDestroyWindow(copy);
    return cut;
}

// hwndDlg was loaded from dlg; the texts of its static labels that are cut.
inline std::vector<std::string> CutLabels(HWND hwndDlg, const pm::res::DialogTemplate& dlg) {
    std::vector<std::string> cut;
    HWND child = WinQueryWindow(hwndDlg, QW_TOP);
    for (const pm::res::DialogControl& control : dlg.controls) {
        const HWND hwnd = child;
        child = WinQueryWindow(child, QW_NEXT);
        const bool text = control.windowClass == WC_STATIC && (control.style & 0xF) == SS_TEXT;
        if (!text || control.text.empty()) continue;
        if (WinQueryWindowUShort(hwnd, QWS_ID) != control.id) {
            cut.push_back("(the controls are not in template order)");
            break;
        }
        if (Cut(hwndDlg, hwnd, control)) cut.push_back(control.text);
    }
    return cut;
}

}  // namespace dialog_labels
