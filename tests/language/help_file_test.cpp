// The English help file beside the module: it names every key the menus show and every key of
// the settings file, and its links lead somewhere.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "tests/language/language_modules.h"

namespace {

std::string HelpText() {
    std::ifstream in(ENGLISH_HELP, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CollectKeyTexts(const pm::res::Menu& menu, std::set<std::string>& keys) {
    for (const pm::res::MenuItem& item : menu.items) {
        const std::size_t tab = item.text.find('\t');
        if (tab != std::string::npos) keys.insert(item.text.substr(tab + 1));
        if (item.submenu) CollectKeyTexts(*item.submenu, keys);
    }
}

TEST(HelpFile, NamesEveryKeyTheMenusShow) {
    const std::string help = HelpText();
    ASSERT_FALSE(help.empty());
    // The colour keys are written by the program into the colour menu.
    std::set<std::string> keys{"Alt+1", "Alt+0"};
    for (const ULONG menu : {50u, 400u}) {
        ASSERT_NE(pm::res::FindMenu(EnglishModule(), menu), nullptr);
        CollectKeyTexts(*pm::res::FindMenu(EnglishModule(), menu), keys);
    }
    EXPECT_GE(keys.size(), 15u);
    for (const std::string& key : keys)
        EXPECT_NE(help.find("<kbd>" + key + "</kbd>"), std::string::npos) << key;
}

TEST(HelpFile, NamesEverySettingsKey) {
    const std::string help = HelpText();
    for (const char* key : {"x", "y", "cx", "cy", "language", "fattrs", "fontSize", "defAction",
                            "thickLine", "signSize", "disableHelp", "loadPath", "savePath",
                            "cellSize", "font", "[Settings]", "[Preview]"})
        EXPECT_NE(help.find(std::string("<code>") + key + "</code>"), std::string::npos) << key;
}

TEST(HelpFile, LinksLeadToItsSections) {
    const std::string help = HelpText();
    const std::regex link("href=\"#([a-z]+)\"");
    int links = 0;
    for (auto it = std::sregex_iterator(help.begin(), help.end(), link); it != std::sregex_iterator(); ++it) {
        ++links;
        EXPECT_NE(help.find("id=\"" + (*it)[1].str() + "\""), std::string::npos) << (*it)[1];
    }
    EXPECT_GT(links, 10);
}

}  // namespace
