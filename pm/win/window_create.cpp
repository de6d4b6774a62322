// Creating and destroying windows, and moving them to another parent.
#include <algorithm>

#include "pm/gpi/detail/application.h"
#include "pm/gpi/detail/last_error.h"
#include "pm/win/detail/paint.h"
#include "pm/win/detail/surface_widget.h"
#include "pm/win/detail/window.h"
#include "pm/win/detail/window_pos.h"
#include "pm/win/detail/zorder.h"

namespace pm::detail {
namespace {

QWidget* ParentWidget(const Window& parent) {
    return parent.hwnd == HWND_DESKTOP ? nullptr : parent.widget.data();
}

// Windows on the desktop and children of windows with a widget get one; object windows and
// children of widgetless windows have none.
void MakeWidget(Window& window, const Window& parent) {
    if (parent.hwnd == HWND_OBJECT || (parent.hwnd != HWND_DESKTOP && !parent.widget)) return;
    QWidget* widget = window.cls->HasSurface() ? MakeSurfaceWidget(window.hwnd, ParentWidget(parent))
                                               : window.cls->createWidget(window, ParentWidget(parent));
    if (widget == nullptr) return;
    BindWidget(window, widget);
    widget->setEnabled((window.style & WS_DISABLED) == 0);
    PlaceWidget(window);
}

void DestroyTree(HWND hwnd) {
    Window* window = FindWindow(hwnd);
    if (window == nullptr || window->destroyStarted) return;
    window->destroyStarted = true;
    Send(hwnd, WM_DESTROY, nullptr, nullptr);
    if ((window = FindWindow(hwnd)) == nullptr) return;
    for (HWND child : std::vector<HWND>(window->children)) DestroyTree(child);
    for (HWND other : AllWindows()) {
        const Window* owned = FindWindow(other);
        if (owned != nullptr && owned->owner == hwnd &&
            (owned->parent == HWND_OBJECT || owned->parent == HWND_DESKTOP))
            DestroyTree(other);
    }
    if ((window = FindWindow(hwnd)) == nullptr) return;
    window->destroying = true;
    CloseSurfaceSpaces(*window);
    if (Window* parent = FindWindow(window->parent)) std::erase(parent->children, hwnd);
    if (QWidget* widget = window->widget.data()) {
        widget->hide();
        widget->deleteLater();
    }
    RemoveWindow(hwnd);
}

}  // namespace
}  // namespace pm::detail

using namespace pm::detail;

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y,
                     LONG cx, LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams) {
    if (!EnsureApplication()) {
        SetLastError(PMERR_NO_DISPLAY);
        return 0;
    }
    Window* parent = ValidWindow(hwndParent);
    if (parent == nullptr || (hwndOwner != 0 && ValidWindow(hwndOwner) == nullptr)) return 0;
    const WindowClass* cls = FindClass(pszClass);
    if (cls == nullptr) {
        SetLastError(PMERR_INVALID_WINDOW_CLASS);
        return 0;
    }
    auto record = std::make_unique<Window>();
    record->cls = cls;
    record->proc = cls->proc;
    record->style = flStyle & ~WS_VISIBLE;
    record->id = static_cast<USHORT>(id);
    record->parent = hwndParent;
    record->owner = hwndOwner;
    record->words.assign(cls->cbWindowData, 0);
    record->text = pszName ? pszName : "";
    record->x = x;
    record->y = y;
    record->cx = ClampSize(cx);
    record->cy = ClampSize(cy);
    Window& window = AddWindow(std::move(record));
    const HWND hwnd = window.hwnd;
    InsertChild(*parent, hwnd, hwndInsertBehind);
    if (cls->makeState) window.state = cls->makeState();
    if (cls->HasSurface()) CreateSurface(window);
    MakeWidget(window, *parent);
    RestackChildren(*parent, hwnd);

    CREATESTRUCT create{pPresParams, pCtlData, id, hwndInsertBehind, hwndOwner, cy, cx, y, x,
                        flStyle, pszName, pszClass, hwndParent};
    if (LONGFROMMR(Send(hwnd, WM_CREATE, pCtlData, &create)) != 0) {
        DestroyTree(hwnd);
        SetLastError(PMERR_CREATION_ABORTED);
        return 0;
    }
    Window* created = FindWindow(hwnd);
    if (created == nullptr) {
        SetLastError(PMERR_CREATION_ABORTED);
        return 0;
    }
    if (created->cx != 0 || created->cy != 0)
        Send(hwnd, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(created->cx, created->cy));
    if ((flStyle & WS_VISIBLE) && FindWindow(hwnd)) WinShowWindow(hwnd, TRUE);
    return FindWindow(hwnd) ? hwnd : 0;
}

BOOL WinDestroyWindow(HWND hwnd) {
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT || ValidWindow(hwnd) == nullptr) {
        SetLastError(PMERR_INVALID_HWND);
        return FALSE;
    }
    DestroyTree(hwnd);
    return TRUE;
}

BOOL WinSetParent(HWND hwnd, HWND hwndNewParent, BOOL) {
    Window* window = ValidWindow(hwnd);
    Window* parent = ValidWindow(hwndNewParent);
    if (window == nullptr || parent == nullptr || hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) return FALSE;
    for (const Window* at = parent; at != nullptr; at = FindWindow(at->parent)) {
        if (at->hwnd == hwnd) {
            SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);  // a window cannot hold its own ancestor
            return FALSE;
        }
        if (at->hwnd == HWND_DESKTOP || at->hwnd == HWND_OBJECT) break;
    }
    if (Window* old = FindWindow(window->parent)) std::erase(old->children, hwnd);
    window->parent = hwndNewParent;
    InsertChild(*parent, hwnd, HWND_TOP);
    if (QWidget* widget = window->widget.data()) {
        const bool visible = (window->style & WS_VISIBLE) != 0;
        if (hwndNewParent == HWND_OBJECT) {
            widget->hide();
        } else {
            widget->setParent(ParentWidget(*parent), hwndNewParent == HWND_DESKTOP ? Qt::Window : Qt::Widget);
            PlaceWidget(*window);
            widget->setVisible(visible);
        }
    } else {
        MakeWidget(*window, *parent);
    }
    RestackChildren(*parent, hwnd);
    return TRUE;
}
