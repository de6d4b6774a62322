// The handle table of open files, for base services that open files their own way.
#pragma once

#include "pm/pmdef.h"

namespace pmdos_detail {

// A new handle that owns the open descriptor fd.
HFILE AdoptDescriptor(int fd);

// Forgets a replacement file once it has been moved or removed (dos_replace.cpp).
void ForgetReplacement(const char* path);

}  // namespace pmdos_detail
