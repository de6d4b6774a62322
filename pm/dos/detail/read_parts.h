// A read of a regular file from its current position, in parts on a few threads when it is
// large: one thread copies from the system's cache at a fraction of what the memory allows.
#pragma once

#include "pm/pmdef.h"

namespace pmdos_detail {

// Reads up to count bytes at the file's position into at and moves the position past them, as
// read(2) in a loop until the end of the file would. done is the bytes read before the end of
// the file or the first error, whose APIRET is returned.
APIRET ReadFromPosition(int fd, char* at, ULONG count, ULONG& done);

}  // namespace pmdos_detail
