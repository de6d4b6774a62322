// gdrconv shows found names with control characters escaped, one report line per file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/conv/gdrconv_runner.h"

namespace {

struct TNameCase {
    std::string name;   // as found on disk
    std::string shown;  // on the report line
};

const TNameCase nameCases[] = {
    {"plain.ejp", "plain.ejp"},
    {"new\nline.ejp", "new\\x0aline.ejp"},
    {"\x1b[2Jclear.ejp", "\\x1b[2Jclear.ejp"},
    {"tab\tand\rreturn.ejp", "tab\\x09and\\x0dreturn.ejp"},
    {"del\x7f.ejp", "del\\x7f.ejp"},
    {"back\\slash.ejp", "back\\\\slash.ejp"},
    {"gr\xc3\xbcn.ejp", "gr\xc3\xbcn.ejp"},          // UTF-8 letters stay
    {"csi\xc2\x9b.ejp", "csi\\xc2\\x9b.ejp"},        // a C1 control in UTF-8
    {"bad\xff\xc3.ejp", "bad\\xff\\xc3.ejp"},        // not UTF-8 at all
};

TEST(ReportLine, ControlCharactersInNamesAreEscaped) {
    TScratchDir dir;
    std::vector<std::string> expected;
    for (const TNameCase& c : nameCases) {
        WriteBytes(dir / c.name, "GIF89a");
        expected.push_back("File " + c.shown + ": Invalid format!");
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(SortedLines(RunGdrconv(dir.Path(), {"*.ejp"}).report), expected);
}

}  // namespace
