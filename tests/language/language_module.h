// Test helper: the English language module, loaded once for all tests of a program.
#pragma once

#include <gtest/gtest.h>

#include "pm/dos/pmmodule.h"
#include "pm/dos/resources.h"

inline HMODULE EnglishModule() {
    static const HMODULE hmod = [] {
        char failure[256] = "";
        HMODULE loaded = NULLHANDLE;
        const APIRET rc = DosLoadModule(failure, sizeof failure, ENGLISH_MODULE, &loaded);
        EXPECT_EQ(rc, NO_ERROR) << failure;
        return loaded;
    }();
    return hmod;
}
