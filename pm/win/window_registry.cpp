// The window records: handles, classes, window words and the relations between windows.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "pm/gpi/detail/last_error.h"
#include "pm/gpi/detail/lasting.h"
#include "pm/win/detail/controls.h"
#include "pm/win/detail/window.h"

namespace pm::detail {
namespace {

struct Registry {
    std::unordered_map<HWND, std::unique_ptr<Window>> windows;
    std::map<std::string, std::unique_ptr<WindowClass>> classes;
    std::unordered_map<const QObject*, HWND> widgets;
    Window desktop;
    Window objects;
    Registry() {
        desktop.hwnd = HWND_DESKTOP;
        desktop.style = WS_VISIBLE;
        objects.hwnd = HWND_OBJECT;
    }
};

Registry& registry() {
    static Lasting<Registry> instance;
    return *instance;
}

// Byte range [index, index + size) of the window words, or null when it is outside them.
BYTE* WordAt(HWND hwnd, LONG index, std::size_t size) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return nullptr;
    if (index < 0 || static_cast<std::size_t>(index) + size > window->words.size()) {
        SetLastError(PMERR_INVALID_INDEX);
        return nullptr;
    }
    return window->words.data() + index;
}

}  // namespace

Window* FindWindow(HWND hwnd) {
    if (hwnd == HWND_DESKTOP) return &registry().desktop;
    if (hwnd == HWND_OBJECT) return &registry().objects;
    auto found = registry().windows.find(hwnd);
    return found == registry().windows.end() || found->second->destroying ? nullptr
                                                                         : found->second.get();
}

Window* ValidWindow(HWND hwnd) {
    Window* window = FindWindow(hwnd);
    if (window == nullptr) SetLastError(PMERR_INVALID_HWND);
    return window;
}

Window& Desktop() {
    Window& desktop = registry().desktop;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        desktop.cx = screen->geometry().width();
        desktop.cy = screen->geometry().height();
    }
    return desktop;
}

LONG ScreenHeight() { return Desktop().cy; }

Window& AddWindow(std::unique_ptr<Window> window) {
    static HWND next = 0x80000100;
    window->hwnd = next++;
    Window& added = *window;
    registry().windows.emplace(added.hwnd, std::move(window));
    return added;
}

void RemoveWindow(HWND hwnd) {
    auto found = registry().windows.find(hwnd);
    if (found == registry().windows.end()) return;
    if (found->second->widget) registry().widgets.erase(found->second->widget.data());
    registry().windows.erase(found);
}

std::vector<HWND> AllWindows() {
    std::vector<HWND> all;
    for (const auto& [hwnd, window] : registry().windows)
        if (!window->destroying) all.push_back(hwnd);
    std::sort(all.begin(), all.end());
    return all;
}

void BindWidget(Window& window, QWidget* widget) {
    window.widget = widget;
    registry().widgets[widget] = window.hwnd;
    QObject::connect(widget, &QObject::destroyed,
                     [widget] { registry().widgets.erase(widget); });
}

HWND WindowFromWidget(const QObject* widget) {
    for (const QObject* at = widget; at != nullptr; at = at->parent()) {
        auto found = registry().widgets.find(at);
        if (found != registry().widgets.end()) return FindWindow(found->second) ? found->second : 0;
    }
    return 0;
}

void RegisterLayerClass(WindowClass cls) {
    if (cls.cbWindowData < sizeof(void*)) cls.cbWindowData = sizeof(void*);
    std::string name = cls.name;
    registry().classes[name] = std::make_unique<WindowClass>(std::move(cls));
}

const WindowClass* FindClass(PCSZ name) {
    if (name == nullptr) return nullptr;
    EnsureCoreClasses();
    auto found = registry().classes.find(name);
    return found == registry().classes.end() ? nullptr : found->second.get();
}

}  // namespace pm::detail

using namespace pm::detail;

BOOL WinRegisterClass(HAB, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData) {
    if (pszClassName == nullptr || *pszClassName == '\0' || pfnWndProc == nullptr) {
        SetLastError(PMERR_INVALID_STRING_PARM);
        return FALSE;
    }
    const WindowClass* existing = FindClass(pszClassName);
    if (existing != nullptr && !existing->HasSurface()) {
        SetLastError(PMERR_INVALID_WINDOW_CLASS);  // the layer's own controls stay as they are
        return FALSE;
    }
    auto cls = std::make_unique<WindowClass>();
    cls->name = pszClassName;
    cls->proc = pfnWndProc;
    cls->style = flStyle;
    cls->cbWindowData = cbWindowData;
    if (existing != nullptr) {
        // Re-registering (a second preview window, say) keeps the record windows point to.
        *const_cast<WindowClass*>(existing) = std::move(*cls);
        return TRUE;
    }
    pm::detail::registry().classes[pszClassName] = std::move(cls);
    return TRUE;
}

BOOL WinIsWindow(HAB, HWND hwnd) {
    return hwnd != HWND_DESKTOP && hwnd != HWND_OBJECT && FindWindow(hwnd) != nullptr;
}

PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || pfnwp == nullptr) {
        if (window != nullptr) SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
        return nullptr;
    }
    PFNWP old = window->proc;
    window->proc = pfnwp;
    return old;
}

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
    if (index == QWL_STYLE) {
        Window* window = ValidWindow(hwnd);
        return window ? window->style : 0;
    }
    ULONG value = 0;
    if (const BYTE* at = WordAt(hwnd, index, sizeof value)) std::memcpy(&value, at, sizeof value);
    return value;
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
    if (index == QWL_STYLE) return WinSetWindowBits(hwnd, QWL_STYLE, ul, 0xFFFFFFFF);
    BYTE* at = WordAt(hwnd, index, sizeof ul);
    if (at == nullptr) return FALSE;
    std::memcpy(at, &ul, sizeof ul);
    return TRUE;
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
    if (index == QWS_ID) {
        Window* window = ValidWindow(hwnd);
        return window ? window->id : 0;
    }
    USHORT value = 0;
    if (const BYTE* at = WordAt(hwnd, index, sizeof value)) std::memcpy(&value, at, sizeof value);
    return value;
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us) {
    if (index == QWS_ID) {
        Window* window = ValidWindow(hwnd);
        if (window == nullptr) return FALSE;
        window->id = us;
        return TRUE;
    }
    BYTE* at = WordAt(hwnd, index, sizeof us);
    if (at == nullptr) return FALSE;
    std::memcpy(at, &us, sizeof us);
    return TRUE;
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
    if (index == QWP_PFNWP) {
        Window* window = ValidWindow(hwnd);
        return window ? reinterpret_cast<PVOID>(window->proc) : nullptr;
    }
    PVOID value = nullptr;
    if (const BYTE* at = WordAt(hwnd, index, sizeof value)) std::memcpy(&value, at, sizeof value);
    return value;
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
    if (index == QWP_PFNWP) return WinSubclassWindow(hwnd, reinterpret_cast<PFNWP>(p)) != nullptr;
    BYTE* at = WordAt(hwnd, index, sizeof p);
    if (at == nullptr) return FALSE;
    std::memcpy(at, &p, sizeof p);
    return TRUE;
}

BOOL WinSetWindowBits(HWND hwnd, LONG index, ULONG flData, ULONG flMask) {
    if (index != QWL_STYLE) {
        BYTE* at = WordAt(hwnd, index, sizeof(ULONG));
        if (at == nullptr) return FALSE;
        ULONG word = 0;
        std::memcpy(&word, at, sizeof word);
        word = (word & ~flMask) | (flData & flMask);
        std::memcpy(at, &word, sizeof word);
        return TRUE;
    }
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return FALSE;
    const ULONG style = (window->style & ~flMask) | (flData & flMask);
    const ULONG changed = style ^ window->style;
    if (changed & WS_VISIBLE) WinShowWindow(hwnd, (style & WS_VISIBLE) != 0);
    if (changed & WS_DISABLED) WinEnableWindow(hwnd, (style & WS_DISABLED) == 0);
    if (!FindWindow(hwnd)) return TRUE;
    window->style = (style & ~(WS_VISIBLE | WS_DISABLED)) | (window->style & (WS_VISIBLE | WS_DISABLED));
    if (window->cls->styleChanged) window->cls->styleChanged(*window);
    return TRUE;
}

HWND WinQueryWindow(HWND hwnd, LONG cmd) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr) return 0;
    if (cmd == QW_OWNER) return window->owner;
    if (cmd == QW_PARENT) return window->parent;
    if (cmd == QW_TOP || cmd == QW_BOTTOM) {
        if (window->children.empty()) return 0;
        return cmd == QW_TOP ? window->children.front() : window->children.back();
    }
    if (cmd == QW_NEXT || cmd == QW_PREV) {
        Window* parent = FindWindow(window->parent);
        if (parent == nullptr) return 0;
        auto& siblings = parent->children;
        auto at = std::find(siblings.begin(), siblings.end(), hwnd);
        if (at == siblings.end()) return 0;
        if (cmd == QW_NEXT) return at + 1 == siblings.end() ? 0 : *(at + 1);
        return at == siblings.begin() ? 0 : *(at - 1);
    }
    SetLastError(PMERR_PARAMETER_OUT_OF_RANGE);
    return 0;
}

BOOL WinSetOwner(HWND hwnd, HWND hwndNewOwner) {
    Window* window = ValidWindow(hwnd);
    if (window == nullptr || (hwndNewOwner != 0 && ValidWindow(hwndNewOwner) == nullptr)) return FALSE;
    window->owner = hwndNewOwner;
    return TRUE;
}

HWND WinWindowFromID(HWND hwndParent, ULONG id) {
    Window* parent = ValidWindow(hwndParent);
    if (parent == nullptr) return 0;
    for (HWND child : parent->children) {
        const Window* window = FindWindow(child);
        if (window != nullptr && window->id == id) return child;
    }
    return 0;
}

BOOL WinIsChild(HWND hwnd, HWND hwndParent) {
    for (const Window* window = FindWindow(hwnd); window != nullptr; window = FindWindow(window->parent)) {
        if (window->parent == hwndParent) return TRUE;
        if (window->parent == HWND_DESKTOP || window->parent == HWND_OBJECT) break;
    }
    return FALSE;
}
