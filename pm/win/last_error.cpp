// WinGetLastError: the code the last failing window or graphics call left behind.
#include "pm/gpi/detail/last_error.h"
#include "pm/win/pmwin.h"

ERRORID WinGetLastError(HAB) { return pm::detail::TakeLastError(); }
