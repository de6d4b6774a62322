// Test helper: language modules loaded for the tests. Kept apart from pm/dos/pmmodule.h so
// that window tests can use it next to pm/win/pmwin.h.
#pragma once

#include "pm/dos/resources.h"

// Loads the module at path; a module that does not load fails the test and gives 0.
HMODULE LoadLanguageModule(const char* path);
void FreeLanguageModule(HMODULE hmod);

// The English module the build placed beside the programs, loaded once.
HMODULE EnglishModule();
