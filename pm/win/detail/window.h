// The records behind window handles, their classes, and the helpers the window layer's own
// files share (coordinates, widgets, presentation parameters).
//
// The core owns the classes WC_FRAME, WC_MENU, WC_STATIC, WC_SCROLLBAR and WC_MLE; the dialog
// controls (WC_BUTTON, WC_ENTRYFIELD, WC_LISTBOX, WC_SPINBUTTON) come in through
// RegisterLayerClass from their own files.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pm/win/pmwin.h"

namespace pm::detail {

struct Window;

// What a class keeps per window (menu items, scroll bar range, ...).
struct WindowState {
    virtual ~WindowState() = default;
};

struct WindowClass {
    std::string name;
    PFNWP proc = nullptr;
    ULONG style = 0;  // CS_*
    ULONG cbWindowData = 0;
    // The layer's controls make their own widget (parent: the parent window's widget, null for
    // a window without one). Classes registered with WinRegisterClass leave it empty: their
    // windows get a surface and a widget that shows it and turns input into messages.
    std::function<QWidget*(Window& window, QWidget* parent)> createWidget;
    // The class's per-window state, made before the widget and WM_CREATE (may be empty).
    std::function<std::unique_ptr<WindowState>()> makeState;
    // Told after the window's text, style (QWL_STYLE, WS_VISIBLE, WS_DISABLED) or a
    // presentation parameter changed, to show the change.
    std::function<void(Window& window)> textChanged;
    std::function<void(Window& window)> styleChanged;
    std::function<void(Window& window)> presParamChanged;

    bool HasSurface() const { return !createWidget; }
};

// Registers one of the layer's own classes; every window of it has at least a pointer's room
// of window words.
void RegisterLayerClass(WindowClass cls);
const WindowClass* FindClass(PCSZ name);

struct Window {
    HWND hwnd = 0;
    const WindowClass* cls = nullptr;
    PFNWP proc = nullptr;
    ULONG style = 0;
    USHORT id = 0;
    HWND parent = 0;
    HWND owner = 0;
    std::vector<HWND> children;  // z-order, topmost first
    std::vector<BYTE> words;
    std::string text;  // UTF-8
    LONG x = 0, y = 0, cx = 0, cy = 0;  // in the parent, lower-left origin
    QPointer<QWidget> widget;
    std::unique_ptr<QImage> surface;  // windows of registered classes
    QRegion invalid;                  // device coordinates of the window (top-left origin)
    std::vector<HPS> openSpaces;      // presentation spaces on the surface, closed with it
    std::map<ULONG, std::vector<BYTE>> presParams;
    std::unique_ptr<WindowState> state;
    bool destroyStarted = false;  // WM_DESTROY sent, the record still answers
    bool destroying = false;      // gone: handle lookups fail

    template <typename T>
    T* State() const { return dynamic_cast<T*>(state.get()); }
};

// The table of windows: a new record gets its handle here; handles are never reused.
Window& AddWindow(std::unique_ptr<Window> window);
void RemoveWindow(HWND hwnd);
// Every live window, oldest first.
std::vector<HWND> AllWindows();

// The window, or null; ValidWindow also sets PMERR_INVALID_HWND.
Window* FindWindow(HWND hwnd);
Window* ValidWindow(HWND hwnd);
// The desktop's record (HWND_DESKTOP), and the parent of object windows (HWND_OBJECT).
Window& Desktop();

// The window a widget (or its nearest ancestor with a window) belongs to; 0 when none.
HWND WindowFromWidget(const QObject* widget);
// Binds a window's widget (done by the core when it creates the window).
void BindWidget(Window& window, QWidget* widget);

// Device (widget) coordinates, top-left origin, against the window's lower-left ones.
QRect ToDevice(const Window& window, const RECTL& rect);
RECTL FromDevice(const Window& window, const QRect& rect);
QPoint ToDevicePoint(const Window& window, LONG x, LONG y);
POINTL FromDevicePoint(const Window& window, const QPoint& point);
// The window's lower-left corner on the desktop.
POINTL DesktopOrigin(const Window& window);
LONG ScreenHeight();

// Puts the widget where the record says (and every child widget, since a parent's height
// moves its children in device coordinates).
void PlaceWidget(Window& window);

// Presentation parameters: a colour given as RGB (ppRgb) or as an index (ppIndex), and the
// font of PP_FONTNAMESIZE ("9.WarpSans": points and face) or the fallback.
std::optional<QRgb> PresParamColor(const Window& window, ULONG ppRgb, ULONG ppIndex);
QFont PresParamFont(const Window& window, const QFont& fallback);
// A text as the toolkit shows it, and back (window texts are UTF-8).
QString ToQString(const std::string& text);
std::string FromQString(const QString& text);

// Sends msg as the platform does inside the layer (the message hook sees it as sent).
MRESULT Send(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace pm::detail
