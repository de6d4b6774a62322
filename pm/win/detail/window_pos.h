// Applying a window position inside the core, from the calls and from the toolkit.
#pragma once

#include "pm/win/detail/window.h"

namespace pm::detail {

// Sizes travel in 16-bit message parameters: 0 to 32767.
LONG ClampSize(LONG size);

// Carries out swp (after WM_ADJUSTWINDOWPOS): record, widget, surface, z-order, visibility,
// then WM_SIZE and WM_MOVE. fromToolkit: the widget already is where swp says.
void ApplyWindowPos(Window& window, const SWP& swp, bool fromToolkit);
// A top-level widget was moved or sized by the desktop, or activated by the user.
void ToolkitGeometryChanged(HWND hwnd);
void ToolkitActivated(HWND hwnd);

}  // namespace pm::detail
