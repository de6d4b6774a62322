// The last error of a failing platform call, read (and cleared) by WinGetLastError.
#pragma once

#include "pm/pmdef.h"

namespace pm::detail {

void SetLastError(ULONG errorId);
// Answers the last error and clears it.
ULONG TakeLastError();

// Sets the error and gives the failure result every graphics call shares (FALSE, GPI_ERROR).
inline LONG Fail(ULONG errorId) {
    SetLastError(errorId);
    return 0;
}

}  // namespace pm::detail
