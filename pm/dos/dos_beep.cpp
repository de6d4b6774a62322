// The beep of the base services: the terminal bell when there is a terminal, else nothing.
#include <unistd.h>

#include "pm/dos/pmdos.h"

APIRET DosBeep(ULONG /*frequency*/, ULONG /*duration*/) {
    // Returns at once: a beep must never hold up the caller.
    if (::isatty(STDERR_FILENO)) {
        const ssize_t ignored = ::write(STDERR_FILENO, "\a", 1);
        (void)ignored;
    }
    return NO_ERROR;
}
