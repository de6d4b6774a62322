// Tests that every constant of pm/pmresconst.h can be named in a resource file.
#include "pm/dos/resource_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "pm/pmresconst.h"

// Numbers the program depends on: the status line's style and the main frame's flags.
static_assert((WS_VISIBLE | SS_TEXT | DT_VCENTER) == 0x80000401);
static_assert((FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINBUTTON | FCF_MAXBUTTON |
               FCF_VERTSCROLL | FCF_HORZSCROLL | FCF_TASKLIST) == 0x8FB);

// Reads the header as text and looks up each declared name, so a constant added there without an
// entry in the lookup fails by name.
TEST(ResourceNames, EveryHeaderConstantResolvesToItsValue) {
    std::ifstream header(RESOURCE_CONSTANTS_HEADER);
    ASSERT_TRUE(header) << RESOURCE_CONSTANTS_HEADER;
    // Matches only a declaration that starts in the first column and is complete on one line.
    // Lines of another shape are skipped without a failure.
    const std::regex declaration(R"(^constexpr\s+(ULONG|PCSZ)\s+(\w+)\s*=\s*([^;]+);)");
    int seen = 0;
    for (std::string line; std::getline(header, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, declaration)) continue;
        ++seen;
        const std::string name = match[2];
        if (match[1] == "PCSZ") {
            const PCSZ windowClass = pm::res::LookUpClass(name);
            ASSERT_NE(windowClass, nullptr) << name << " is missing in resource_names.cpp";
            // The header text still has its quotes, so they are put around the looked-up class
            // before comparing.
            EXPECT_EQ("\"" + std::string(windowClass) + "\"", match[3].str()) << name;
        } else {
            ULONG value = 0;
            ASSERT_TRUE(pm::res::LookUpConstant(name, value))
                << name << " is missing in resource_names.cpp";
            // Base 0 reads decimal and 0x values alike.
            EXPECT_EQ(value, std::stoul(match[3].str(), nullptr, 0)) << name;
        }
    }
    // Without this a pattern that matches nothing would let the test pass.
    EXPECT_GT(seen, 200);
}
