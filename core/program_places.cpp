#include "core/program_places.h"

namespace {

std::string WithSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// "<prefix>/bin/" -> "<prefix>/"; a directory of another name counts as the prefix's bin too.
std::string PrefixOf(const std::string& homeDir) {
    if (homeDir.empty()) return "../";
    std::string dir = homeDir.substr(0, homeDir.size() - 1);
    const auto slash = dir.rfind('/');
    if (slash == std::string::npos) return "";
    return dir.substr(0, slash + 1);
}

}  // namespace

TProgramPlaces FindProgramPlaces(const std::string& homeDir, bool homeHasLanguage, const std::string& xdgConfigHome,
                                 const std::string& userHome) {
    if (homeHasLanguage) return {homeDir + "language/", homeDir, false};
    TProgramPlaces places;
    places.installed = true;
    places.languageDir = PrefixOf(homeDir) + "share/gridora/language/";
    if (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
        places.settingsDir = WithSlash(xdgConfigHome) + "gridora/";
    else if (!userHome.empty())
        places.settingsDir = WithSlash(userHome) + ".config/gridora/";
    else
        places.settingsDir = homeDir;
    return places;
}
