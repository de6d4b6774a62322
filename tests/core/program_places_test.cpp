#include "core/program_places.h"

#include <gtest/gtest.h>

TEST(ProgramPlacesTest, FoundByLayout) {
    struct Case {
        const char* homeDir;
        bool hasLanguage;
        const char* xdg;
        const char* home;
        const char* languageDir;
        const char* settingsDir;
        bool installed;
    };
    const Case cases[] = {
        // A build tree or portable copy keeps everything beside the program.
        {"/src/build/bin/", true, "/x", "/home/a", "/src/build/bin/language/", "/src/build/bin/", false},
        {"", true, "", "/home/a", "language/", "", false},
        // Installed: share/ of the prefix, settings in the user's configuration directory.
        {"/usr/local/bin/", false, "", "/home/a", "/usr/local/share/gridora/language/", "/home/a/.config/gridora/", true},
        {"/usr/bin/", false, "/home/a/cfg", "/home/a", "/usr/share/gridora/language/", "/home/a/cfg/gridora/", true},
        {"/usr/bin/", false, "/home/a/cfg/", "/home/a/", "/usr/share/gridora/language/", "/home/a/cfg/gridora/", true},
        // A relative XDG_CONFIG_HOME is not used.
        {"/usr/bin/", false, "cfg", "/home/a", "/usr/share/gridora/language/", "/home/a/.config/gridora/", true},
        // No home at all: the program's directory, as before.
        {"/opt/g/bin/", false, "", "", "/opt/g/share/gridora/language/", "/opt/g/bin/", true},
        {"", false, "", "/home/a", "../share/gridora/language/", "/home/a/.config/gridora/", true},
    };
    for (const Case& c : cases) {
        const TProgramPlaces p = FindProgramPlaces(c.homeDir, c.hasLanguage, c.xdg, c.home);
        EXPECT_EQ(p.languageDir, c.languageDir) << c.homeDir;
        EXPECT_EQ(p.settingsDir, c.settingsDir) << c.homeDir << " " << c.xdg;
        EXPECT_EQ(p.installed, c.installed) << c.homeDir;
    }
}
