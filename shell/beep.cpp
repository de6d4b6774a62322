// The start-up failure beep, on the base services alone.
#include "shell/beep.h"

#include "pm/dos/pmdos.h"

void beep() { DosBeep(100, 10); }
