// Formatting resource texts: conversions only where they match their arguments, cut to the
// buffer between characters, never past it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "shell/message_format.h"

namespace {

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
};

std::string Format(const char* format, const std::vector<FormatArg>& args) {
    char out[256];
    switch (args.size()) {
        case 0: formatText(out, sizeof out, format, {}); break;
        case 1: formatText(out, sizeof out, format, {args[0]}); break;
        case 2: formatText(out, sizeof out, format, {args[0], args[1]}); break;
        case 3: formatText(out, sizeof out, format, {args[0], args[1], args[2]}); break;
        case 4: formatText(out, sizeof out, format, {args[0], args[1], args[2], args[3]}); break;
        default: formatText(out, sizeof out, format, {args[0], args[1], args[2], args[3], args[4]}); break;
    }
    return out;
}

TEST(MessageFormat, ConversionsMatchTheirArguments) {
    const Case cases[] = {
        {"Could not load resouce dll: rc = %u", {2}, "Could not load resouce dll: rc = 2"},
        {"%s: %d rows, %d columns, %d colours, %s", {"cat.gdr", 18, 22, 1, "solved"},
         "cat.gdr: 18 rows, 22 columns, 1 colours, solved"},
        {"code %d", {-5}, "code -5"},
        {"code %u", {0xFFFFFFFFu}, "code 4294967295"},
        {"%5d|%-3d|%03d", {7, 8, 9}, "    7|8  |009"},
        {"%x %X", {255, 255}, "ff FF"},
        {"%c%c", {'O', 'K'}, "OK"},
        {"%ld and %hu", {3, 4}, "3 and 4"},
        {"100%% done", {}, "100% done"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
}

// A translator's mistake shows as written instead of reading what was never passed.
TEST(MessageFormat, MismatchedPlaceholdersStayAsWritten) {
    const Case cases[] = {
        {"name %s", {5}, "name %s"},
        {"code %d", {"text"}, "code %d"},
        {"%d and %d", {1}, "1 and %d"},
        {"%n%p%f", {1}, "%n%p%f"},
        {"%*d", {1}, "%*d"},
        {"%1000d", {1}, "%1000d"},
        {"%.5000s", {"x"}, "%.5000s"},
        {"ends with %", {1}, "ends with %"},
        {"%s then %d", {3}, "%s then 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.format, c.args), c.expected) << c.format;
}

TEST(MessageFormat, CutToTheBufferBetweenCharacters) {
    char out[64];
    std::memset(out, '#', sizeof out);
    const std::string longText(300, 'a');
    EXPECT_EQ(formatText(out, 16, "%s", {longText.c_str()}), 15u);
    EXPECT_EQ(std::string(out), std::string(15, 'a'));
    EXPECT_EQ(out[16], '#') << "nothing written past the buffer";

    // "ä" is two bytes; the cut keeps no half of it.
    const std::string umlauts = std::string(14, 'a') + "\xC3\xA4" + "b";
    formatText(out, 16, umlauts.c_str(), {});
    EXPECT_EQ(std::string(out), std::string(14, 'a'));

    EXPECT_EQ(formatText(out, 1, "anything %d", {1}), 0u);
    EXPECT_EQ(out[0], '\0');
    char wide[256];
    const std::string width = "%999d";
    EXPECT_EQ(formatText(wide, sizeof wide, width.c_str(), {1}), 255u);
}

}  // namespace
