// The main frame's subclass: lays out the tool bar under the menu bar and the status line at
// the bottom, keeps the preview just above the main window, and clears the hover outline when
// the pointer leaves the client.
#pragma once

#include "pm/win/pmwin.h"

// The replaced procedure is read from the frame's QWL_USER word.
MRESULT frameSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
