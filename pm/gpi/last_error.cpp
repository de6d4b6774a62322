// The last error of a failing platform call.
#include "pm/gpi/detail/last_error.h"

namespace pm::detail {

namespace {
ULONG lastError = 0;
}

void SetLastError(ULONG errorId) { lastError = errorId; }

ULONG TakeLastError() {
    const ULONG error = lastError;
    lastError = 0;
    return error;
}

}  // namespace pm::detail
