// Translation of errno values into the platform's return codes, shared by the base services.
#pragma once

#include <string>

#include "pm/pmdef.h"

namespace pmdos_detail {

// The return code for errno value err; missingCode is what a missing entry means to the caller
// (a missing file is 2 to most calls, but an open of a missing file reports 110).
APIRET ApiretFromErrno(int err, APIRET missingCode = 2);

// ENOENT means "file not found" when the parent directory of path exists, else
// "path not found".
APIRET MissingCode(const char* path, APIRET fileMissingCode);

// A regular file or directory without any write permission bit is read-only for every user,
// root included, as the platform's read-only attribute is.
bool ModeIsReadOnly(unsigned mode);

// The directory part of path ("." when it has none), for checks on the containing directory.
std::string ParentOf(const char* path);

}  // namespace pmdos_detail
