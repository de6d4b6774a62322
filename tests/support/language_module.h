// Test helper: loading a language module, failing the test with the loader's reason when it
// does not load.
#pragma once

#include "pm/pmdef.h"

// Loads the module at path; a module that does not load fails the test and gives 0.
HMODULE LoadLanguageModule(const char* path);
void FreeLanguageModule(HMODULE hmod);
