// Test helper: the language modules the build placed beside the programs, English and each
// translation, loaded once. What the program needs of a module, every translation must have.
#pragma once

#include <string>
#include <vector>

#include "pm/dos/resources.h"
#include "tests/support/language_module.h"

struct LanguageModule {
    std::string name;  // "english"
    HMODULE hmod;
};
const std::vector<LanguageModule>& LanguageModules();

// The English one; a test fails when there is none.
HMODULE EnglishModule();
