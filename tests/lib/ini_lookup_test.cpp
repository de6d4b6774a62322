// Tests of INI lookups: sections, duplicates, case, and where setters put new lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/lib/ini_test_support.h"

namespace {

const char kLookupFile[] =
    "top=0\n"
    "[Main]\n"
    "rows=5\n"
    "rows=6\n"
    " spaced = v \n"
    "Key=upper\n"
    "junk\n"
    "[main]\n"
    "rows=7\n"
    "[Main]\n"
    "rows=8\n"
    "[Empty]\n";

TEST(IniLookup, FirstMatchByteForByte) {
    TempDir dir;
    TvxIniFile ini(dir.Write("t.ini", kLookupFile));
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"Main", "rows", "5"},           // the first of duplicate keys and sections
        {"main", "rows", "7"},           // case-sensitive sections
        {"MAIN", "rows", "default"},
        {"Main", "key", "default"},      // case-sensitive keys
        {"Main", "Key", "upper"},
        {"Main", "spaced ", " v"},       // spaces around = belong to key and value
        {"Main", "spaced", "default"},
        {"Main", "junk", "default"},     // the dropped line
        {"", "top", "default"},          // lines before the first section are never found
        {"Empty", "rows", "default"},
        {"Missing", "rows", "default"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.GetString(c.section, c.key, "default"), c.value);
    }
    EXPECT_TRUE(ini.SectionExists("Main"));
    EXPECT_TRUE(ini.SectionExists("Empty"));
    EXPECT_FALSE(ini.SectionExists("MAIN"));
    EXPECT_EQ(ini.FindSection("Main", false), 1);
    EXPECT_EQ(ini.FindKey("Main", "rows", false), 2);
    EXPECT_EQ(ini.FindKey("Missing", "rows", false), -1);
}

TEST(IniLookup, SettersChangeOnlyTheFirstDuplicate) {
    EXPECT_EQ(RewrittenText("[A]\nk=1\nk=2\n[A]\nk=3\n"), "[A]\r\nk=1\r\nk=2\r\n[A]\r\nk=3\r\n");
    TempDir dir;
    const std::string path = dir.Write("t.ini", "[A]\nk=1\nk=2\n[A]\nk=3\n");
    {
        TvxIniFile ini(path);
        ini.SetInt("A", "k", 9);
        ini.Release();
    }
    EXPECT_EQ(TempDir::Read(path), "[A]\r\nk=9\r\nk=2\r\n[A]\r\nk=3\r\n");
}

TEST(IniLookup, NewKeyGoesBeforeTheNextSectionAfterTrailingBlanks) {
    TempDir dir;
    const std::string path = dir.Write("t.ini", "[A]\na=1\n\n; end of A\n[B]\nb=1\n");
    {
        TvxIniFile ini(path);
        ini.SetString("A", "new", "x");
        ini.SetInt("C", "c", 3);  // a new section goes to the very end, no blank line before
        ini.SetString("B", "b2", "y");
        ini.Release();
    }
    EXPECT_EQ(TempDir::Read(path),
              "[A]\r\na=1\r\n\r\n; end of A\r\nnew=x\r\n[B]\r\nb=1\r\nb2=y\r\n[C]\r\nc=3\r\n");
}

TEST(IniLookup, SetIntOnAnEmptyFile) {
    TempDir dir;
    const std::string path = dir.Path("new.ini");
    auto ini = std::make_unique<TvxIniFile>(path);
    ini->SetInt("Main", "rows", 5);
    ini->Release();
    EXPECT_EQ(TempDir::Read(path), "[Main]\r\nrows=5\r\n");
}

TEST(IniLookup, GettersNeverAddLines) {
    TempDir dir;
    const std::string path = dir.Write("t.ini", "[A]\na=1\n");
    {
        TvxIniFile ini(path);
        unsigned char bytes[4];
        EXPECT_EQ(ini.GetString("X", "x", "d"), "d");
        EXPECT_EQ(ini.GetInt("A", "x", 3), 3);
        EXPECT_EQ(ini.GetHex("X", "x", 3), 3);
        EXPECT_EQ(ini.GetBool("X", "x", 3), 3);
        EXPECT_EQ(ini.GetDouble("A", "x", 1.5), 1.5);
        ini.GetBinary("X", "x", bytes, sizeof bytes);
        EXPECT_FALSE(ini.SectionExists("X"));
        ini.SetString("A", "a", "2");
        ini.Release();
    }
    EXPECT_EQ(TempDir::Read(path), "[A]\r\na=2\r\n");
}

TEST(IniLookup, DeleteSection) {
    TempDir dir;
    const std::string original = "[A]\na=1\n; c\n[B]\nb=1\n[C]\nc=1\n";
    const std::string path = dir.Write("t.ini", original);
    {
        TvxIniFile ini(path);
        EXPECT_EQ(ini.DeleteSection("Z"), -1);
        EXPECT_EQ(ini.DeleteSection("A"), 0);
        EXPECT_FALSE(ini.SectionExists("A"));
        EXPECT_EQ(ini.GetInt("B", "b", 0), 1);
        ini.Release();
    }
    // Deleting alone is no change that reaches the disk.
    EXPECT_EQ(TempDir::Read(path), original);
    {
        TvxIniFile ini(path);
        ini.DeleteSection("B");
        ini.SetInt("C", "c", 2);
        ini.Release();
    }
    EXPECT_EQ(TempDir::Read(path), "[A]\r\na=1\r\n; c\r\n[C]\r\nc=2\r\n");
}

}  // namespace

// A line's end is known from where the next one starts, until an edit puts other lines between.
TEST(IniLookup, ValuesNextToEditsStayTheirOwn) {
    TempDir dir;
    const std::string path = dir.Write("t.ini", "[A]\na=1  \r\n  [B]\nb=1\nb2=2\n[C]\nc=1\nc2=2\nc3=3");
    TvxIniFile ini(path);
    ASSERT_EQ(ini.DeleteSection("B"), 0);
    ini.SetString("C", "new", "x");
    const std::int32_t c2 = ini.InsertKey(ini.FindKey("C", "c3", false), "inserted");
    ASSERT_GE(c2, 0);
    ini.SetString("C", "c", "9");
    EXPECT_EQ(ini.GetString("A", "a", "?"), "1");
    EXPECT_EQ(ini.GetString("C", "c", "?"), "9");
    EXPECT_EQ(ini.GetString("C", "c2", "?"), "2");
    EXPECT_EQ(ini.GetString("C", "c3", "?"), "3");
    EXPECT_EQ(ini.Text(), "[A]\r\na=1\r\n[C]\r\nc=9\r\nc2=2\r\ninserted=\r\nc3=3\r\nnew=x\r\n");
}
