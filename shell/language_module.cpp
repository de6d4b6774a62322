// Loading and freeing the language module through the base services.
#include "shell/language_module.h"

#include "pm/dos/pmmodule.h"

bool isLanguageName(const std::string& language) {
    return !language.empty() && language.find('/') == std::string::npos && language.find("..") == std::string::npos;
}

APIRET loadLanguageModule(const std::string& directory, const std::string& language, HMODULE& hmod) {
    hmod = 0;
    if (!isLanguageName(language)) return ERROR_INVALID_NAME;
    const std::string path = directory + language + ".lng";
    char failure[64];
    return DosLoadModule(failure, sizeof failure, path.c_str(), &hmod);
}

void freeLanguageModule(HMODULE hmod) { DosFreeModule(hmod); }
