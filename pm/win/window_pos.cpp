// Position, size, z-order, visibility and enabling of windows, and the coordinate mappings.
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QStyle>
#include <algorithm>

#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/input.h"
#include "pm/win/detail/paint.h"
#include "pm/win/detail/window.h"
#include "pm/win/detail/window_pos.h"
#include "pm/win/detail/zorder.h"
#include "pm/win/pmtest.h"

namespace pm::detail {
namespace {

bool IsTopLevel(const Window& window) { return window.parent == HWND_DESKTOP; }

// The offscreen platform keeps no stacking of top-level windows (and says so on every try).
bool StacksTopLevels() { return QGuiApplication::platformName() != QLatin1String("offscreen"); }

// A top-level window without a size waits with showing until it gets one.
bool ShowDeferred(const Window& window) { return IsTopLevel(window) && (window.cx == 0 || window.cy == 0); }

bool Showing(const Window& window) {
    for (const Window* at = &window; at != nullptr; at = FindWindow(at->parent)) {
        if (at->hwnd == HWND_DESKTOP) return true;
        if (at->hwnd == HWND_OBJECT || !(at->style & WS_VISIBLE)) return false;
    }
    return false;
}

}  // namespace

void InsertChild(Window& parent, HWND hwnd, HWND hwndInsertBehind) {
    auto& children = parent.children;
    std::erase(children, hwnd);
    if (hwndInsertBehind == HWND_BOTTOM) {
        children.push_back(hwnd);
        return;
    }
    auto behind = std::find(children.begin(), children.end(), hwndInsertBehind);
    if (hwndInsertBehind == HWND_TOP || behind == children.end()) {
        children.insert(children.begin(), hwnd);
        return;
    }
    children.insert(behind + 1, hwnd);
}

void RestackChildren(const Window& parent, HWND hwnd) {
    auto at = std::find(parent.children.begin(), parent.children.end(), hwnd);
    if (at == parent.children.end()) return;
    // Raising the window, then each one above it from the lowest up, restores the list's order.
    for (auto it = at;; --it) {
        const Window* window = FindWindow(*it);
        if (window != nullptr && window->widget &&
            (!IsTopLevel(*window) || (window->widget->isVisible() && StacksTopLevels())))
            window->widget->raise();
        if (it == parent.children.begin()) break;
    }
}

LONG ClampSize(LONG size) { return std::clamp<LONG>(size, 0, 0x7FFF); }

POINTL DesktopOrigin(const Window& window) {
    POINTL origin{0, 0};
    for (const Window* at = &window; at != nullptr && at->hwnd != HWND_DESKTOP && at->hwnd != HWND_OBJECT;
         at = FindWindow(at->parent)) {
        origin.x += at->x;
        origin.y += at->y;
    }
    return origin;
}

void PlaceWidget(Window& window) {
    if (QWidget* widget = window.widget.data()) {
        const Window* parent = FindWindow(window.parent);
        const LONG parentHeight = IsTopLevel(window) ? ScreenHeight() : (parent ? parent->cy : 0);
        const QRect geometry(window.x, parentHeight - window.y - window.cy, window.cx, window.cy);
        if (widget->geometry() != geometry) widget->setGeometry(geometry);
    }
    for (HWND child : window.children)
        if (Window* childWindow = FindWindow(child)) PlaceWidget(*childWindow);
}

void ApplyWindowPos(Window& window, const SWP& swp, bool fromToolkit) {
    const HWND hwnd = window.hwnd;
    const LONG oldCx = window.cx, oldCy = window.cy;
    const bool moved = (swp.fl & SWP_MOVE) && (swp.x != window.x || swp.y != window.y);
    const LONG cx = ClampSize(swp.cx), cy = ClampSize(swp.cy);
    const bool sized = (swp.fl & SWP_SIZE) && (cx != window.cx || cy != window.cy);
    if (swp.fl & SWP_MOVE) {
        window.x = swp.x;
        window.y = swp.y;
    }
    if (swp.fl & SWP_SIZE) {
        window.cx = cx;
        window.cy = cy;
    }
    const LONG newCx = window.cx, newCy = window.cy;
    if (!fromToolkit && (moved || sized)) PlaceWidget(window);
    else if (sized) {
        for (HWND child : window.children)
            if (Window* childWindow = FindWindow(child)) PlaceWidget(*childWindow);
    }
    if (sized) ResizeSurface(window, oldCx, oldCy);
    if (sized && (window.style & WS_VISIBLE) && window.widget && !window.widget->isVisible() && !ShowDeferred(window))
        window.widget->show();
    if (swp.fl & SWP_ZORDER) {
        if (Window* parent = FindWindow(window.parent)) {
            InsertChild(*parent, hwnd, swp.hwndInsertBehind);
            RestackChildren(*parent, hwnd);
        }
    }
    QWidget* widget = window.widget.data();
    if (widget != nullptr && IsTopLevel(window) && !fromToolkit) {
        if (swp.fl & SWP_MINIMIZE) widget->showMinimized();
        else if (swp.fl & SWP_MAXIMIZE) widget->showMaximized();
        else if ((swp.fl & SWP_RESTORE) && (widget->isMinimized() || widget->isMaximized())) widget->showNormal();
    }
    if (swp.fl & SWP_SHOW) WinShowWindow(hwnd, TRUE);
    if (swp.fl & SWP_HIDE) WinShowWindow(hwnd, FALSE);
    if ((swp.fl & SWP_ACTIVATE) && !fromToolkit && FindWindow(hwnd) && widget != nullptr) {
        if (StacksTopLevels()) widget->window()->raise();
        widget->window()->activateWindow();
    }
    if (sized && FindWindow(hwnd)) Send(hwnd, WM_SIZE, MPFROM2SHORT(oldCx, oldCy), MPFROM2SHORT(newCx, newCy));
    if (moved && FindWindow(hwnd)) Send(hwnd, WM_MOVE, nullptr, nullptr);
}

void ToolkitGeometryChanged(HWND hwnd) {
    Window* window = FindWindow(hwnd);
    if (window == nullptr || !window->widget || !IsTopLevel(*window)) return;
    const QRect geometry = window->widget->geometry();
    SWP swp{SWP_MOVE | SWP_SIZE, geometry.height(), geometry.width(),
            ScreenHeight() - geometry.y() - geometry.height(), geometry.x(), 0, hwnd, 0, 0};
    if (swp.x == window->x && swp.y == window->y && swp.cx == window->cx && swp.cy == window->cy) return;
    ApplyWindowPos(*window, swp, true);
}

void ToolkitActivated(HWND hwnd) {
    Window* window = FindWindow(hwnd);
    if (window == nullptr || !IsTopLevel(*window)) return;
    const auto& siblings = Desktop().children;
    if (!siblings.empty() && siblings.front() == hwnd) return;
    // The platform brings an activated frame to the top, asking it first.
    SWP swp{SWP_ZORDER | SWP_ACTIVATE, 0, 0, 0, 0, HWND_TOP, hwnd, 0, 0};
    Send(hwnd, WM_ADJUSTWINDOWPOS, &swp, nullptr);
    if ((window = FindWindow(hwnd)) != nullptr) ApplyWindowPos(*window, swp, true);
}

}  // namespace pm::detail

using namespace pm::detail;

BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    SWP swp{fl, cy, cx, y, x, hwndInsertBehind, hwnd, 0, 0};
    return WinSetMultWindowPos(0, &swp, 1);
}

BOOL WinSetMultWindowPos(HAB, const SWP* pswp, ULONG cswp) {
    if (pswp == nullptr && cswp != 0) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return FALSE;
    }
    BOOL ok = TRUE;
    for (ULONG i = 0; i < cswp; ++i) {
        SWP swp = pswp[i];
        if (ValidWindow(swp.hwnd) == nullptr || swp.hwnd == HWND_DESKTOP || swp.hwnd == HWND_OBJECT) {
            SetLastError(PMERR_INVALID_HWND);
            ok = FALSE;
            continue;
        }
        if (!(swp.fl & SWP_NOADJUST)) Send(swp.hwnd, WM_ADJUSTWINDOWPOS, &swp, nullptr);
        if (Window* window = FindWindow(swp.hwnd)) ApplyWindowPos(*window, swp, false);
    }
    return ok;
}

BOOL WinQueryWindowPos(HWND hwnd, SWP* pswp) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || pswp == nullptr) return FALSE;
    if (hwnd == HWND_DESKTOP) window = &Desktop();
    *pswp = SWP{0, window->cy, window->cx, window->y, window->x, HWND_TOP, hwnd, 0, 0};
    if (const QWidget* widget = window->widget.data(); widget && IsTopLevel(*window)) {
        if (widget->isMinimized()) pswp->fl |= SWP_MINIMIZE;
        if (widget->isMaximized()) pswp->fl |= SWP_MAXIMIZE;
    }
    if (const HWND above = WinQueryWindow(hwnd, QW_PREV)) pswp->hwndInsertBehind = above;
    return TRUE;
}

BOOL WinQueryWindowRect(HWND hwnd, RECTL* prclDest) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || prclDest == nullptr) return FALSE;
    if (hwnd == HWND_DESKTOP) window = &Desktop();
    *prclDest = RECTL{0, 0, window->cx, window->cy};
    return TRUE;
}

BOOL WinShowWindow(HWND hwnd, BOOL fNewVisibility) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return FALSE;
    const bool show = fNewVisibility != FALSE;
    if (((window->style & WS_VISIBLE) != 0) == show) return TRUE;
    window->style = show ? window->style | WS_VISIBLE : window->style & ~WS_VISIBLE;
    if (QWidget* widget = window->widget.data()) widget->setVisible(show && !ShowDeferred(*window));
    if (show) InvalidateAll(*window);
    Send(hwnd, WM_SHOW, MPFROMLONG(show), nullptr);
    return TRUE;
}

BOOL WinIsWindowVisible(HWND hwnd) {
    const Window* window = ValidWindow(hwnd);
    return window != nullptr && Showing(*window);
}

BOOL WinEnableWindow(HWND hwnd, BOOL fNewEnabled) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return FALSE;
    const bool enable = fNewEnabled != FALSE;
    if (((window->style & WS_DISABLED) == 0) == enable) return TRUE;
    window->style = enable ? window->style & ~WS_DISABLED : window->style | WS_DISABLED;
    if (QWidget* widget = window->widget.data()) widget->setEnabled(enable);
    if (window->cls->styleChanged) window->cls->styleChanged(*window);
    if (FindWindow(hwnd)) Send(hwnd, WM_ENABLE, MPFROMLONG(enable), nullptr);
    return TRUE;
}

BOOL WinIsWindowEnabled(HWND hwnd) {
    const Window* window = ValidWindow(hwnd);
    return window != nullptr && (window->style & WS_DISABLED) == 0;
}

BOOL WinMapWindowPoints(HWND hwndFrom, HWND hwndTo, POINTL* prgptl, LONG cwpt) {
    const Window* from = ValidWindow(hwndFrom);
    const Window* to = ValidWindow(hwndTo);
    if (from == nullptr || to == nullptr || (prgptl == nullptr && cwpt > 0)) return FALSE;
    const POINTL a = DesktopOrigin(*from), b = DesktopOrigin(*to);
    for (LONG i = 0; i < cwpt; ++i) {
        prgptl[i].x += a.x - b.x;
        prgptl[i].y += a.y - b.y;
    }
    return TRUE;
}

BOOL WinQueryPointerPos(HWND, POINTL* pptlPoint) {
    if (pptlPoint == nullptr) {
        SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return FALSE;
    }
    if (pmtest::TestMode()) {
        *pptlPoint = PointerPosition();
    } else {
        const QPoint global = QCursor::pos();
        *pptlPoint = POINTL{global.x(), ScreenHeight() - 1 - global.y()};
    }
    return TRUE;
}

HWND WinQueryActiveWindow(HWND) { return WindowFromWidget(QApplication::activeWindow()); }

BOOL WinSetFocus(HWND, HWND hwndNewFocus) {
    Window* window = ValidWindow(hwndNewFocus);
    if (window == nullptr) return FALSE;
    if (QWidget* widget = window->widget.data()) {
        widget->window()->activateWindow();
        widget->setFocus(Qt::OtherFocusReason);
    }
    return TRUE;
}

HWND WinQueryFocus(HWND) { return WindowFromWidget(QApplication::focusWidget()); }

LONG WinQuerySysValue(HWND, LONG iSysValue) {
    QStyle* style = QApplication::style();
    switch (iSysValue) {
        case SV_CXSCREEN: return Desktop().cx;
        case SV_CYSCREEN: return Desktop().cy;
        case SV_CXVSCROLL:
        case SV_CYHSCROLL: return style->pixelMetric(QStyle::PM_ScrollBarExtent);
        case SV_CXBORDER:
        case SV_CYBORDER: return 1;
        case SV_CXDLGFRAME:
        case SV_CYDLGFRAME: return style->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
        case SV_CYTITLEBAR: return style->pixelMetric(QStyle::PM_TitleBarHeight);
        case SV_CYMENU: return QFontMetrics(QApplication::font()).height() + 8;
    }
    SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    return 0;
}
