// Test helper: loading a language module. Kept apart from pm/dos/pmmodule.h so that window
// tests can use it next to pm/win/pmwin.h.
#pragma once

#include "pm/dos/resources.h"

// Loads the module at path; a module that does not load fails the test and gives 0.
HMODULE LoadLanguageModule(const char* path);
void FreeLanguageModule(HMODULE hmod);
