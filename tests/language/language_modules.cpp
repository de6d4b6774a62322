#include "tests/language/language_modules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

const std::vector<LanguageModule>& LanguageModules() {
    static const std::vector<LanguageModule> modules = [] {
        std::vector<LanguageModule> loaded;
        for (const auto& entry : std::filesystem::directory_iterator(LANGUAGE_DIR))
            if (entry.path().extension() == ".lng")
                loaded.push_back({entry.path().stem().string(), LoadLanguageModule(entry.path().c_str())});
        std::sort(loaded.begin(), loaded.end(),
                  [](const LanguageModule& a, const LanguageModule& b) { return a.name < b.name; });
        return loaded;
    }();
    return modules;
}

HMODULE EnglishModule() {
    for (const LanguageModule& module : LanguageModules())
        if (module.name == "english") return module.hmod;
    ADD_FAILURE() << "no english.lng in " << LANGUAGE_DIR;
    return NULLHANDLE;
}
