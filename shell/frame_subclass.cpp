// The frame subclass of the main window.
#include "shell/frame_subclass.h"

#include "shell/program_state.h"
#include "view/cells_window.h"

namespace {

PFNWP OldProc(HWND hwnd) { return reinterpret_cast<PFNWP>(WinQueryWindowPtr(hwnd, QWL_USER)); }

// The frame is going to another place in the z-order: the preview goes there and the frame
// right behind it.
void KeepPreviewAbove(SWP& swp) {
    if (!(swp.fl & SWP_ZORDER) || !hwndPreview || !WinIsWindowVisible(hwndPreview)) return;
    WinSetWindowPos(hwndPreview, swp.hwndInsertBehind, 0, 0, 0, 0, SWP_ZORDER);
    swp.hwndInsertBehind = hwndPreview;
}

int IndexOf(const SWP* swp, USHORT count, HWND hwnd) {
    for (USHORT i = 0; hwnd && i < count; ++i)
        if (swp[i].hwnd == hwnd) return i;
    return -1;
}

// The frame's own layout (n entries), then the tool bar and the status line taken out of the
// client's share; answers the entries used.
USHORT FormatFrame(HWND hwnd, PFNWP oldProc, MPARAM mp1, MPARAM mp2) {
    SWP* swp = static_cast<SWP*>(PVOIDFROMMP(mp1));
    USHORT used = SHORT1FROMMR(oldProc(hwnd, WM_FORMATFRAME, mp1, mp2));
    const int client = IndexOf(swp, used, WinWindowFromID(hwnd, FID_CLIENT));
    if (client < 0) return used;
    SWP& clientSwp = swp[client];
    const int menu = IndexOf(swp, used, hwndMenu);
    // Without a menu bar (its language module lacked it) a strip of a menu bar's height at the
    // top stands in for it, so that tool bar and status line still find their places.
    SWP menuSwp{};
    if (menu >= 0) {
        menuSwp = swp[menu];
    } else {
        menuSwp.fl = SWP_SIZE | SWP_MOVE | SWP_SHOW;
        menuSwp.x = clientSwp.x;
        menuSwp.y = clientSwp.y + clientSwp.cy;
        menuSwp.cx = clientSwp.cx + cxVScroll;
        menuSwp.cy = WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
    }
    // The entries keep the order of the frame's layout: status line, then tool bar.
    const USHORT status = used;
    const USHORT toolbar = hwndStatus ? used + 1 : used;
    if (hwndToolbar) {
        SWP& bar = swp[toolbar];
        bar = SWP{};
        bar.fl = menuSwp.fl;
        bar.hwnd = hwndToolbar;
        bar.hwndInsertBehind = HWND_TOP;
        bar.cx = clientSwp.cx;
        bar.cy = clientSwp.cy;
        // The menu answers the height its items need at this width.
        WinSendMsg(hwndToolbar, WM_ADJUSTWINDOWPOS, MPFROMP(&bar), MPVOID);
        bar.x = menuSwp.x;
        bar.y = menuSwp.y - bar.cy;
        clientSwp.cy -= bar.cy;
    }
    if (hwndStatus) {
        SWP& line = swp[status];
        line = SWP{};
        line.fl = SWP_SIZE | SWP_MOVE;
        line.hwnd = hwndStatus;
        line.hwndInsertBehind = HWND_TOP;
        line.cy = menuSwp.cy;
        line.cx = menuSwp.cx - cxVScroll;
        line.x = clientSwp.x;
        line.y = clientSwp.y;
        clientSwp.cy -= line.cy;
        clientSwp.y += line.cy;
    }
    if (clientSwp.cy < 0) clientSwp.cy = 0;
    return static_cast<USHORT>(used + (hwndStatus ? 1 : 0) + (hwndToolbar ? 1 : 0));
}

void PointerOverFrame() {
    if (!hwndClient) return;
    POINTL pointer{0, 0};
    WinQueryPointerPos(HWND_DESKTOP, &pointer);
    WinMapWindowPoints(HWND_DESKTOP, hwndClient, &pointer, 1);
    RECTL rect{0, 0, 0, 0};
    WinQueryWindowRect(hwndClient, &rect);
    const bool inside = pointer.x >= rect.xLeft && pointer.x < rect.xRight && pointer.y >= rect.yBottom &&
                        pointer.y < rect.yTop;
    if (!inside) cellsWnd.ClearHover(hwndClient);
}

}  // namespace

MRESULT frameSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    const PFNWP oldProc = OldProc(hwnd);
    switch (msg) {
        case WM_ADJUSTWINDOWPOS:
            KeepPreviewAbove(*static_cast<SWP*>(PVOIDFROMMP(mp1)));
            break;
        case WM_QUERYFRAMECTLCOUNT:
            return MRFROMSHORT(SHORT1FROMMR(oldProc(hwnd, msg, mp1, mp2)) + 2);
        case WM_FORMATFRAME:
            return MRFROMSHORT(FormatFrame(hwnd, oldProc, mp1, mp2));
        case WM_MOUSEMOVE:
            PointerOverFrame();
            break;
    }
    return oldProc(hwnd, msg, mp1, mp2);
}
