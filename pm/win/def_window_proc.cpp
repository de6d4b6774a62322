// The default processing of messages that a window procedure passes on.
#include "pm/win/detail/paint.h"
#include "pm/win/detail/queue.h"
#include "pm/win/detail/window.h"

using namespace pm::detail;

MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return nullptr;
    NotifyMessageHook(hwnd, msg, mp1, mp2, pmtest::kDefWinProc);
    switch (msg) {
        case WM_CLOSE:
            // Closing a window ends the message loop unless its procedure says otherwise.
            WinPostMsg(hwnd, WM_QUIT, nullptr, nullptr);
            return nullptr;
        case WM_PAINT: {
            const HPS hps = WinBeginPaint(hwnd, 0, nullptr);
            WinEndPaint(hps);
            return nullptr;
        }
        case WM_MOUSEMOVE:
            return MRFROMLONG(TRUE);
        case WM_CHAR:
        case WM_SYSCOMMAND:
        case WM_HELP:
            // Keys and commands a window does not want go to its owner.
            if (window->owner != 0 && window->owner != HWND_DESKTOP && window->owner != HWND_OBJECT)
                return Send(window->owner, msg, mp1, mp2);
            return nullptr;
        default:
            return nullptr;
    }
}
