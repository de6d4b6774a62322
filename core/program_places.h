// Where the desktop program finds its language folder and keeps its settings file.
#pragma once

#include <string>

struct TProgramPlaces {
    std::string languageDir;  // ends in "/"
    std::string settingsDir;  // ends in "/", or empty for the current directory
    bool installed = false;   // settingsDir may not exist yet and is then created
};

// homeDir is the program's directory ending in "/", or empty. A copy whose directory holds a
// language folder (a build tree, a portable copy) keeps everything beside the program. An
// installed copy (<prefix>/bin) reads <prefix>/share/gridora/language and keeps its settings in
// $XDG_CONFIG_HOME/gridora, else ~/.config/gridora; a relative XDG_CONFIG_HOME is ignored, as
// the base directory rules say.
TProgramPlaces FindProgramPlaces(const std::string& homeDir, bool homeHasLanguage, const std::string& xdgConfigHome,
                                 const std::string& userHome);
