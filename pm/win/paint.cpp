// Window surfaces, invalid regions, WM_PAINT and the presentation spaces of windows.
#include <QPainter>
#include <algorithm>
#include <map>
#include <set>

#include "pm/gpi/detail/colors.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/gpi/detail/surface.h"
#include "pm/win/detail/input.h"
#include "pm/win/detail/paint.h"

namespace pm::detail {
namespace {

std::set<HWND>& pendingPaint() {
    static Lasting<std::set<HWND>> windows;
    return *windows;
}

// Which window each presentation space of the layer belongs to.
std::map<HPS, HWND>& spaces() {
    static Lasting<std::map<HPS, HWND>> table;
    return *table;
}

QRgb WindowBackground() { return RgbOfIndex(SYSCLR_WINDOW).value_or(qRgb(255, 255, 255)); }

// A surface is at least one pixel and at most 256 MiB (beyond that a window shows its lower
// part only), so no window size can exhaust memory.
QSize SurfaceSize(const Window& window) {
    constexpr qint64 kMaxPixels = 64 * 1024 * 1024;
    const LONG cx = std::max<LONG>(window.cx, 1);
    const LONG cy = std::clamp<LONG>(window.cy, 1, static_cast<LONG>(std::max<qint64>(kMaxPixels / cx, 1)));
    return QSize(cx, cy);
}

bool Showing(const Window& window) { return WinIsWindowVisible(window.hwnd) != FALSE; }

bool WithinFilter(HWND hwnd, HWND filter) {
    return filter == 0 || hwnd == filter || WinIsChild(hwnd, filter);
}

HPS OpenSpace(Window& window, std::optional<QRegion> clip) {
    const HWND hwnd = window.hwnd;
    auto changed = [hwnd](const QRect& rect) {
        if (const Window* target = FindWindow(hwnd); target && target->widget) target->widget->update(rect);
    };
    const HPS hps = CreateSurfacePS(window.surface.get(), std::move(clip), changed);
    if (hps == 0) return 0;
    spaces()[hps] = hwnd;
    window.openSpaces.push_back(hps);
    return hps;
}

BOOL CloseSpace(HPS hps) {
    auto found = spaces().find(hps);
    if (found == spaces().end()) {
        SetLastError(PMERR_INV_HPS);
        return FALSE;
    }
    if (Window* window = FindWindow(found->second)) std::erase(window->openSpaces, hps);
    spaces().erase(found);
    DestroySurfacePS(hps);
    return TRUE;
}

void ChangeRegion(HWND hwnd, const RECTL* prcl, bool includeDescendants, bool invalidate) {
    Window* window = FindWindow(hwnd);
    if (window == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return;
    const QRect whole(0, 0, window->cx, window->cy);
    const QRect rect = prcl ? ToDevice(*window, *prcl) & whole : whole;
    if (rect.isEmpty()) return;
    if (invalidate) {
        InvalidateDevice(*window, rect);
    } else {
        window->invalid -= rect;
    }
    if (!includeDescendants && (window->style & WS_CLIPCHILDREN)) return;
    for (HWND child : window->children) {
        const Window* childWindow = FindWindow(child);
        if (childWindow == nullptr) continue;
        // The child's rectangle in this window's coordinates, then in the child's own.
        const RECTL inParent{std::max(childWindow->x, prcl ? prcl->xLeft : 0),
                             std::max(childWindow->y, prcl ? prcl->yBottom : 0),
                             std::min(childWindow->x + childWindow->cx, prcl ? prcl->xRight : window->cx),
                             std::min(childWindow->y + childWindow->cy, prcl ? prcl->yTop : window->cy)};
        if (inParent.xLeft >= inParent.xRight || inParent.yBottom >= inParent.yTop) continue;
        const RECTL inChild{inParent.xLeft - childWindow->x, inParent.yBottom - childWindow->y,
                            inParent.xRight - childWindow->x, inParent.yTop - childWindow->y};
        ChangeRegion(child, &inChild, includeDescendants, invalidate);
    }
}

}  // namespace

void CreateSurface(Window& window) {
    window.surface = std::make_unique<QImage>(SurfaceSize(window), QImage::Format_RGB32);
    window.surface->fill(WindowBackground());
}

void ResizeSurface(Window& window, LONG oldCx, LONG oldCy) {
    if (!window.surface) return;
    QImage resized(SurfaceSize(window), QImage::Format_RGB32);
    resized.fill(WindowBackground());
    {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, resized.height() - window.surface->height()), *window.surface);
    }
    if (resized.isNull()) return;  // no memory for it: the old picture stays
    *window.surface = resized;  // the same object: open spaces keep drawing on it
    if (window.cls->style & CS_SIZEREDRAW) {
        InvalidateAll(window);
    } else {
        QRegion fresh(0, 0, window.cx, window.cy);
        fresh -= QRect(0, window.cy - oldCy, oldCx, oldCy);
        InvalidateDevice(window, fresh);
    }
}

void CloseSurfaceSpaces(Window& window) {
    for (HPS hps : std::vector<HPS>(window.openSpaces)) CloseSpace(hps);
}

void FlushOpenSpaces() {
    for (const auto& [hps, hwnd] : spaces()) FlushSurfaceChanges(hps);
}

void InvalidateDevice(Window& window, const QRegion& region) {
    if (window.surface) {
        window.invalid |= region & QRect(0, 0, window.cx, window.cy);
        if (!window.invalid.isEmpty()) pendingPaint().insert(window.hwnd);
    }
    if (window.widget) window.widget->update(region);
}

void InvalidateAll(Window& window) { InvalidateDevice(window, QRect(0, 0, window.cx, window.cy)); }

bool TakePaint(HWND hwndFilter, QMSG& msg) {
    auto& pending = pendingPaint();
    for (auto it = pending.begin(); it != pending.end();) {
        const Window* window = FindWindow(*it);
        if (window == nullptr || window->invalid.isEmpty()) {
            it = pending.erase(it);
            continue;
        }
        if (Showing(*window) && WithinFilter(*it, hwndFilter)) {
            msg = QMSG{*it, WM_PAINT, nullptr, nullptr, 0, PointerPosition(), 0};
            return true;
        }
        ++it;
    }
    return false;
}

void PaintDone(HWND hwnd) {
    if (Window* window = FindWindow(hwnd)) window->invalid = QRegion();
}

}  // namespace pm::detail

using namespace pm::detail;

HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* prclPaint) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return 0;
    const QRegion invalid = window->invalid;
    if (prclPaint != nullptr) {
        *prclPaint = invalid.isEmpty() ? RECTL{0, 0, 0, 0} : FromDevice(*window, invalid.boundingRect());
    }
    window->invalid = QRegion();
    if (hps != 0) return hps;  // the caller's own space, left as it is
    return OpenSpace(*window, invalid);
}

BOOL WinEndPaint(HPS hps) { return spaces().count(hps) ? CloseSpace(hps) : TRUE; }

HPS WinGetPS(HWND hwnd) {
    Window* window = ValidWindow(hwnd);
    return window ? OpenSpace(*window, std::nullopt) : 0;
}

BOOL WinReleasePS(HPS hps) { return CloseSpace(hps); }

HPS WinGetScreenPS(HWND) { return OpenSpace(Desktop(), std::nullopt); }

BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeDescendants) {
    if (ValidWindow(hwnd) == nullptr) return FALSE;
    ChangeRegion(hwnd, prcl, fIncludeDescendants != FALSE, true);
    return TRUE;
}

BOOL WinValidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeDescendants) {
    if (ValidWindow(hwnd) == nullptr) return FALSE;
    ChangeRegion(hwnd, prcl, fIncludeDescendants != FALSE, false);
    return TRUE;
}

BOOL WinQueryUpdateRect(HWND hwnd, RECTL* prcl) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return FALSE;
    if (window->invalid.isEmpty()) {
        if (prcl) *prcl = RECTL{0, 0, 0, 0};
        return FALSE;
    }
    if (prcl) *prcl = FromDevice(*window, window->invalid.boundingRect());
    return TRUE;
}

BOOL WinUpdateWindow(HWND hwnd) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return FALSE;
    QMSG msg;
    while (TakePaint(hwnd, msg)) {
        Send(msg.hwnd, WM_PAINT, nullptr, nullptr);
        PaintDone(msg.hwnd);
    }
    return TRUE;
}
