// The last error of a failing platform call, read (and cleared) by WinGetLastError.
#pragma once

#include "pm/pmdef.h"

namespace pm::detail {

void SetLastError(ULONG errorId);
// Answers the last error and clears it.
ULONG TakeLastError();

}  // namespace pm::detail
