// Surfaces, invalid regions and WM_PAINT inside the window core.
#pragma once

#include "pm/win/detail/window.h"

namespace pm::detail {

// Gives a window of a registered class its surface, in the window background colour.
void CreateSurface(Window& window);
// Follows a size change: keeps what was drawn (anchored at the lower left) and invalidates
// what is new, or everything for CS_SIZEREDRAW.
void ResizeSurface(Window& window, LONG oldCx, LONG oldCy);
// Closes the presentation spaces still open on the window's surface.
void CloseSurfaceSpaces(Window& window);
// Lets the widgets show what was drawn through presentation spaces still open; the toolkit's
// events run after it, and releasing a space does it for that space.
void FlushOpenSpaces();
// Adds a device region to what must be painted; a window without surface just repaints.
void InvalidateDevice(Window& window, const QRegion& region);
void InvalidateAll(Window& window);
// The next WM_PAINT when a shown window (hwndFilter itself or one of its descendants, 0 for
// any) has an invalid region.
bool TakePaint(HWND hwndFilter, QMSG& msg);
// After a window procedure had its WM_PAINT: what it left invalid is dropped, so a procedure
// that neither paints nor passes the message on does not get WM_PAINT forever.
void PaintDone(HWND hwnd);

}  // namespace pm::detail
