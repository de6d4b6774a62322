// The table of loaded resource modules behind DosLoadModule and the lookups by handle.
#pragma once

#include <memory>

#include "pm/dos/resources.h"

namespace pm::res {

// Takes a parsed module and gives its new handle (never 0, never reused).
HMODULE AddModule(std::unique_ptr<ResourceSet> module);

// Removes a loaded module; false for a handle that is not loaded, 0 included.
bool RemoveModule(HMODULE hmod);

}  // namespace pm::res
