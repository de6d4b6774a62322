// Accelerator translation inside the queue.
#pragma once

#include "pm/win/pmwin.h"

namespace pm::detail {

// Turns a WM_CHAR that matches an accelerator of the window's frame (or of the queue) into
// that frame's WM_COMMAND (WM_SYSCOMMAND, WM_HELP); answers whether it did.
bool TranslateAccel(QMSG& msg);

}  // namespace pm::detail
