// The client window procedure of class "Gridora": every mouse, key, scroll, paint and command
// message of the game, routed to the part that owns the behaviour.
#pragma once

#include "pm/win/pmwin.h"

MRESULT clientWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
