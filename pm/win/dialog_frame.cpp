// Dialog frames: creating one, the record beside it, and the default dialog procedure.
#include <cstring>
#include <map>

#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/dialog.h"
#include "pm/win/detail/dialog_controls.h"
#include "pm/win/pmdlg.h"

namespace pm::detail {
namespace {

// The frame controls a dialog may have; menus, icons and accelerators come with no template.
constexpr ULONG kDialogFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINBUTTON | FCF_MAXBUTTON |
                                    FCF_SIZEBORDER | FCF_DLGBORDER | FCF_BORDER | FCF_NOBYTEALIGN |
                                    FCF_NOMOVEWITHOWNER | FCF_SYSMODAL | FCF_CLOSEBUTTON;

std::map<HWND, DialogRecord>& records() {
    static Lasting<std::map<HWND, DialogRecord>> instance;
    return *instance;
}

HWND DefaultButton(HWND hwndDlg) {
    const Window* dialog = FindWindow(hwndDlg);
    if (dialog == nullptr) return 0;
    for (HWND child : dialog->children) {
        const Window* button = FindWindow(child);
        if (button != nullptr && button->cls->name == WC_BUTTON && (button->style & BS_DEFAULT) &&
            WinIsWindowVisible(child) && WinIsWindowEnabled(child))
            return child;
    }
    return 0;
}

MRESULT OnChar(HWND hwndDlg, MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return MRFROMLONG(FALSE);
    const USHORT vk = SHORT2FROMMP(mp2);
    if (vk == VK_ENTER || vk == VK_NEWLINE) {
        if (HWND button = DefaultButton(hwndDlg)) WinSendMsg(button, BM_CLICK, nullptr, nullptr);
        return MRFROMLONG(TRUE);
    }
    if (vk == VK_ESC) {
        WinSendMsg(hwndDlg, WM_COMMAND, MPFROM2SHORT(DID_CANCEL, 0), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
        return MRFROMLONG(TRUE);
    }
    return MRFROMLONG(FALSE);
}

}  // namespace

HWND CreateDialogFrame(HWND hwndParent, HWND hwndOwner, ULONG flStyle, ULONG flFrame, PCSZ pszTitle,
                       ULONG id, const std::string& font) {
    // A template may give its border as a frame style instead of a frame control.
    ULONG flags = flFrame & kDialogFrameFlags;
    if (flStyle & FS_DLGBORDER) flags |= FCF_DLGBORDER;
    if (flStyle & FS_BORDER) flags |= FCF_BORDER;
    if (flStyle & FS_SIZEBORDER) flags |= FCF_SIZEBORDER;
    HWND hwnd = WinCreateStdWindow(hwndParent, flStyle & ~WS_VISIBLE, &flags, nullptr, pszTitle ? pszTitle : "",
                                   0, 0, id, nullptr);
    if (hwnd == 0) return 0;
    WinSetOwner(hwnd, hwndOwner);
    WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(font.size() + 1), const_cast<char*>(font.c_str()));
    if (Window* frame = FindWindow(hwnd); frame != nullptr && frame->widget)
        frame->widget->setFont(PresParamFont(*frame, frame->widget->font()));
    return hwnd;
}

void MakeDialog(HWND hwndFrame, PFNWP pfnDlgProc) {
    std::erase_if(records(), [](const auto& entry) { return FindWindow(entry.first) == nullptr; });
    auto [at, added] = records().try_emplace(hwndFrame);
    PFNWP previous = WinSubclassWindow(hwndFrame, pfnDlgProc ? pfnDlgProc : WinDefDlgProc);
    if (added) at->second.frameProc = previous;
}

DialogRecord* FindDialog(HWND hwnd) {
    auto found = records().find(hwnd);
    return found != records().end() && FindWindow(hwnd) != nullptr ? &found->second : nullptr;
}

MRESULT PressDialogButton(HWND hwndDlg, ULONG id) {
    return WinSendMsg(hwndDlg, WM_COMMAND, MPFROM2SHORT(id, 0), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
}

}  // namespace pm::detail

using namespace pm::detail;

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const DialogRecord* dialog = FindDialog(hwndDlg);
    if (dialog == nullptr) {
        SetLastError(PMERR_INVALID_HWND);
        return nullptr;
    }
    switch (msg) {
        case WM_INITDLG:
            return MRFROMLONG(FALSE);
        case WM_COMMAND:
            WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
            return nullptr;
        case WM_CLOSE:
            WinSendMsg(hwndDlg, WM_COMMAND, MPFROM2SHORT(DID_CANCEL, 0), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return nullptr;
        case WM_CHAR:
            if (LONGFROMMR(OnChar(hwndDlg, mp1, mp2))) return MRFROMLONG(TRUE);
            break;
        default:
            break;
    }
    return dialog->frameProc ? dialog->frameProc(hwndDlg, msg, mp1, mp2) : WinDefWindowProc(hwndDlg, msg, mp1, mp2);
}

MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const HWND item = WinWindowFromID(hwndDlg, idItem);
    return item != 0 ? WinSendMsg(item, msg, mp1, mp2) : nullptr;
}

BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText) {
    const HWND item = WinWindowFromID(hwndDlg, idItem);
    return item != 0 && WinSetWindowText(item, pszText);
}

ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, PSZ pchBuffer) {
    const Window* item = FindWindow(WinWindowFromID(hwndDlg, idItem));
    if (item == nullptr) {
        CopyCut(std::string(), cchBufferMax, pchBuffer);
        return 0;
    }
    return CopyCut(item->text, cchBufferMax, pchBuffer);
}
