// The frame window class inside the core.
#pragma once

#include "pm/win/detail/window.h"

namespace pm::detail {

void RegisterFrameClass();
// The frame's accelerator table (0 when none, or when hwnd is no frame).
HACCEL FrameAccelTable(HWND hwnd);
bool IsFrame(const Window& window);
// The menu bar the frame lays out: its topmost FID_MENU child of style MS_ACTIONBAR.
HWND FrameMenuBar(HWND hwndFrame);

}  // namespace pm::detail
