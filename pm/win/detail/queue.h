// The one message queue inside the core: taking messages, toolkit events, the message hook.
#pragma once

#include "pm/win/pmtest.h"

namespace pm::detail {

// The next message for the filter (posted first, then WM_PAINT), with accelerator keys already
// turned into commands; false when there is none now. remove false leaves it queued.
bool TakeMessage(QMSG& msg, HWND hwndFilter, ULONG first, ULONG last, bool remove);
// Runs the toolkit's pending events (input becomes posted messages) without waiting.
void ProcessToolkitEvents();
void NotifyMessageHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2, pmtest::MessageKind kind);

}  // namespace pm::detail
