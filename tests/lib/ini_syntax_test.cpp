// Tests of the INI line syntax: splitting, trimming, classification and the text written back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "lib/ini_lines.h"
#include "tests/lib/ini_test_support.h"

namespace {

std::string Repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

const std::string kMostlyBlank = std::string(30, '\n') + " \r\n;c\n\n\njunk\n[T]\n\na = b\n" + std::string(20, '\n');

struct SyntaxCase {
    const char* what;
    std::string bytes;
    std::string written;
};

const SyntaxCase kSyntaxCases[] = {
    {"section and key", "[Main]\nrows=5\n", "[Main]\r\nrows=5\r\n"},
    {"no final line feed", "[Main]\nrows=5", "[Main]\r\nrows=5\r\n"},
    {"CR LF input", "[Main]\r\nrows=5\r\n", "[Main]\r\nrows=5\r\n"},
    {"key then two line feeds: one record", "a=1\n\n", "a=1\r\n"},
    {"two line feeds then key: two blanks", "\n\na=1", "\r\n\r\na=1\r\n"},
    {"trailing blank line with spaces dropped", "a=1\n \t\n", "a=1\r\n"},
    {"inner blank lines kept", "a=1\n\n\nb=2", "a=1\r\n\r\n\r\nb=2\r\n"},
    {"only line feeds", "\n", ""},
    {"CR LF CR LF", "\r\n\r\n", "\r\n"},
    {"only control bytes", std::string("\0\x01\x1f", 3), ""},
    {"spaces around the line trimmed, around = kept", "  key = value  \n", "key = value\r\n"},
    {"section name not trimmed again", "\t[ S ]\t\n", "[ S ]\r\n"},
    {"empty section name", "[]\n", "[]\r\n"},
    {"comments", "# one\n  ; two\n", "# one\r\n; two\r\n"},
    {"line without = dropped", "[S]\ngarbage\nk=v\n", "[S]\r\nk=v\r\n"},
    {"keys around a dropped line", "a=1\ngarbage\nb=2", "a=1\r\nb=2\r\n"},
    {"keys with blanks between their texts", "a=1 \t\r\n \tb=2\x01\n\x02" "c=3", "a=1\r\nb=2\r\nc=3\r\n"},
    {"unclosed bracket without = dropped", "[open\n", ""},
    {"unclosed bracket with = is a key", "[a=b\n", "[a=b\r\n"},
    {"value holds = ; # and brackets", "x=a=b;#[]\n", "x=a=b;#[]\r\n"},
    {"carriage return inside a line is a byte", "a=1\r\rb\n", "a=1\r\rb\r\n"},
    {"bytes 0x7f and above are not trimmed", "\x01\x7f\x80x=1\x80\x01\n", "\x7f\x80x=1\x80\r\n"},
    {"empty key", "=v\n", "=v\r\n"},
    // Files of mostly line feeds, which are kept in a different way.
    {"mostly blank lines", "[S]\n" + std::string(30, '\n') + "k=v\n", "[S]\r\n" + Repeated("\r\n", 30) + "k=v\r\n"},
    {"mostly blank lines, the last without a line feed", std::string(40, '\n') + "x=1", Repeated("\r\n", 40) + "x=1\r\n"},
    {"mostly blank lines: runs of one, two and three", "\n;a\n\n\n;b\n\n\n\n;c\n" + std::string(30, '\n'),
     "\r\n;a\r\n\r\n\r\n;b\r\n\r\n\r\n\r\n;c\r\n" + Repeated("\r\n", 29)},
    {"keys, then so many blank lines that the file turns mostly blank",
     Repeated("key=value\n", 600) + std::string(30000, '\n') + "k=v",
     Repeated("key=value\r\n", 600) + Repeated("\r\n", 30000) + "k=v\r\n"},
    {"mostly blank lines: spaces, comments, dropped lines", kMostlyBlank,
     Repeated("\r\n", 31) + ";c\r\n\r\n\r\n[T]\r\n\r\na = b\r\n" + Repeated("\r\n", 19)},
};

TEST(IniSyntax, RecordsOfBytes) {
    for (const SyntaxCase& c : kSyntaxCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RewrittenText(c.bytes), c.written);
        EXPECT_EQ(RewrittenInMemory(c.bytes), c.written) << "in memory";
    }
}

// The same lines and lookups as any file, the empty key finding a section's first blank line.
TEST(IniSyntax, MostlyBlankFileLooksUpAsAnyOther) {
    TempDir dir;
    TvxIniFile ini(dir.Write("t.ini", kMostlyBlank));
    EXPECT_EQ(ini.FindSection("T", false), 34);
    EXPECT_EQ(ini.FindKey("T", "a ", false), 36);
    EXPECT_EQ(ini.GetString("T", "a ", ""), " b");
    EXPECT_EQ(ini.FindKey("T", "", false), 35);
    EXPECT_EQ(ini.FindKey("T", "a", false), -1);
    ini.SetString("T", "n", "1");
    EXPECT_EQ(ini.FindKey("T", "n", false), 56);
    ini.Release();
}

// Every line as the records give it back, and the text written back.
std::string LinesOf(const std::string& bytes, std::int32_t parts) {
    std::unique_ptr<char[]> text(new char[bytes.size() + 1]);
    std::memcpy(text.get(), bytes.data(), bytes.size());
    TIniLines lines;
    lines.Load(std::move(text), static_cast<std::uint32_t>(bytes.size()), parts);
    std::string out;
    for (std::int32_t i = 0; i < lines.Count(); ++i)
        out += std::to_string(lines.Kind(i)) + "|" + std::string(lines.Name(i)) + "|" + std::string(lines.Value(i)) + "\n";
    lines.WriteText([&out](const std::string& piece) {
        out += piece;
        return true;
    });
    return out;
}

// A large text is split in parts on a few cores: wherever the parts meet, the lines are those
// of one pass.
TEST(IniSyntax, TextsSplitInPartsGiveTheLinesOfOnePass) {
    for (const SyntaxCase& c : kSyntaxCases) {
        SCOPED_TRACE(c.what);
        const std::string whole = LinesOf(c.bytes, 1);
        for (std::int32_t parts = 2; parts <= 9; ++parts) ASSERT_EQ(LinesOf(c.bytes, parts), whole) << parts << " parts";
    }
}

TEST(IniSyntax, ALongLineIsOneRecord) {
    const std::string value(1 << 20, 'a');
    EXPECT_EQ(RewrittenText("[S]\nk=" + value + "\n"), "[S]\r\nk=" + value + "\r\n");
}

TEST(IniSyntax, ManyShortLinesAllSurvive) {
    std::string bytes, written;
    for (int i = 0; i < 100000; ++i) {
        bytes += "k" + std::to_string(i) + "=\n\n";
        written += "k" + std::to_string(i) + "=\r\n";
        if (i + 1 < 100000) written += "\r\n";
    }
    EXPECT_EQ(RewrittenText(bytes), written);
}

}  // namespace
