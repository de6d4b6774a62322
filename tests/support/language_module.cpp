#include "tests/support/language_module.h"

#include <gtest/gtest.h>

#include "pm/dos/pmmodule.h"

HMODULE LoadLanguageModule(const char* path) {
    char failure[256] = "";
    HMODULE hmod = NULLHANDLE;
    const APIRET rc = DosLoadModule(failure, sizeof failure, path, &hmod);
    EXPECT_EQ(rc, NO_ERROR) << path << ": " << failure;
    return hmod;
}

void FreeLanguageModule(HMODULE hmod) { DosFreeModule(hmod); }
