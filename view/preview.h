// The preview: a frame of its own showing the grid body at 1 to 5 pixels per cell.
#pragma once

#include "pm/win/pmwin.h"

class TCellsWnd;

// Posted to the preview when the puzzle was replaced or closed.
constexpr ULONG WM_PUZZLECHANGED = WM_USER + 100;
constexpr ULONG kPreviewFrameId = 400;
constexpr USHORT kFirstScaleCommand = 402;  // 401 + pixels per cell, up to 406
constexpr USHORT kRefreshCommand = 407;

// Creates and shows the preview of cells' puzzle, as *viewHost.hwndPreview. False (after
// error 135) when the frame could not be made.
bool CreatePreview(TCellsWnd& cells);

// The client procedure of class "floatwin".
MRESULT PreviewWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
