// The order of siblings (topmost first) and its mirror in the toolkit's stacking.
#pragma once

#include "pm/win/detail/window.h"

namespace pm::detail {

// Puts hwnd among parent's children: HWND_TOP, HWND_BOTTOM or directly behind a sibling
// (a window that is no sibling counts as HWND_TOP).
void InsertChild(Window& parent, HWND hwnd, HWND hwndInsertBehind);
// Makes the toolkit stack hwnd and every sibling above it as the list says.
void RestackChildren(const Window& parent, HWND hwnd);

}  // namespace pm::detail
