// Loading and freeing resource modules: text resource files (docs/resource-format.md).
#pragma once

#include "pm/dos/pmdos.h"

// Loads the resource file at path pszModName and gives its handle in *phmod; the file's strings,
// menus, accelerator tables, dialogs, bitmaps and pointers are then found by that handle
// (pm/dos/resources.h). Returns NO_ERROR, ERROR_FILE_NOT_FOUND (no such file),
// ERROR_PATH_NOT_FOUND (no such directory), ERROR_ACCESS_DENIED (unreadable or a directory),
// ERROR_BAD_FORMAT (the text is not a valid resource file) or ERROR_INVALID_PARAMETER.
// On failure *phmod is NULLHANDLE and, when pszObjName is given, it receives what failed, cut to
// cbObjName bytes with its terminator: "line <n>: <reason>" for a malformed file, else the name.
APIRET DosLoadModule(PSZ pszObjName, ULONG cbObjName, PCSZ pszModName, HMODULE* phmod);

// Frees a module that DosLoadModule gave; its resources are gone afterwards. A handle that is
// not loaded (0, the program's own resources, included) gives ERROR_INVALID_HANDLE.
APIRET DosFreeModule(HMODULE hmod);
