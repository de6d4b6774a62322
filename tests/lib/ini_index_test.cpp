// Tests of the INI lookup index: random sequences of operations answer exactly as plain scans
// of the line list do, and leave the same text behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "lib/ini_line.h"
#include "tests/lib/ini_test_support.h"

namespace {

struct ScanLine {
    std::string name;
    std::string value;
    std::int16_t kind;
};

// The lookups as scans over a plain list of records.
struct ScanIni {
    std::vector<ScanLine> lines;

    std::int32_t Count() const { return static_cast<std::int32_t>(lines.size()); }

    std::int32_t Insert(std::int32_t at, const std::string& name, std::int16_t kind) {
        if (at < 0 || at > Count()) return ivxFail;
        lines.insert(lines.begin() + at, ScanLine{name, "", kind});
        return at;
    }
    std::int32_t AddSection(const std::string& section) { return Insert(Count(), section, ikSection); }
    std::int32_t InsertKey(std::int32_t at, const std::string& key) { return Insert(at, key, ikKey); }

    std::int32_t FindSection(const std::string& section, bool create) {
        for (std::int32_t i = 0; i < Count(); ++i)
            if (lines[i].kind == ikSection && lines[i].name == section) return i;
        return create ? AddSection(section) : -1;
    }
    std::int32_t FindKey(const std::string& section, const std::string& key, bool create) {
        const std::int32_t start = FindSection(section, create);
        if (start < 0) return -1;
        std::int32_t i = start + 1;
        for (; i < Count() && lines[i].kind != ikSection; ++i)
            if (lines[i].name == key) return i;
        return create ? InsertKey(i, key) : -1;
    }
    std::int32_t DeleteSection(const std::string& section) {
        const std::int32_t start = FindSection(section, false);
        if (start < 0) return -1;
        std::int32_t end = start + 1;
        while (end < Count() && lines[end].kind != ikSection) ++end;
        lines.erase(lines.begin() + start, lines.begin() + end);
        return 0;
    }
    const std::string* Value(const std::string& section, const std::string& key) {
        const std::int32_t at = FindKey(section, key, false);
        return at < 0 ? nullptr : &lines[at].value;
    }
    void Store(const std::string& section, const std::string& key, const std::string& value) {
        lines[FindKey(section, key, true)].value = value;
    }
    std::string Text() const {
        std::string text;
        for (const ScanLine& line : lines) AppendIniLineText(line.kind, line.name, line.value, text);
        return text;
    }
};

// Few names, so that duplicates and misses are common; comment and blank lines have names
// too, and a lookup may ask for them.
const std::vector<std::string> kSections = {"A", "B", "C", "", "a"};
const std::vector<std::string> kFileKeys = {"k", "x", "Row1", "Row2", ""};
const std::vector<std::string> kLookupNames = {"k", "x", "Row1", "Row2", "", "; c", "#d", "y"};

class Sequence {
public:
    explicit Sequence(unsigned seed) : random(seed) {}

    int Below(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
    const std::string& Pick(const std::vector<std::string>& names) {
        return names[static_cast<std::size_t>(Below(static_cast<int>(names.size())))];
    }
    std::string Section() { return Pick(kSections); }
    // New rows keep setters adding keys at the end of their sections.
    std::string Key() { return Below(3) == 0 ? "Row" + std::to_string(Below(30)) : Pick(kLookupNames); }
    std::string Number() { return std::to_string(Below(100000)); }

    // Records of a file: lines before the first header, then sections with keys, comments
    // and blank lines, never ending in a blank line (the loader drops that one).
    std::vector<ScanLine> FileLines() {
        std::vector<ScanLine> lines;
        const int sections = Below(6);
        for (int s = -1; s < sections; ++s) {
            if (s >= 0) lines.push_back({Section(), "", ikSection});
            for (int n = Below(6); n > 0; --n) {
                switch (Below(4)) {
                case 0: lines.push_back({Below(2) ? "; c" : "#d", "", ikComment}); break;
                case 1: lines.push_back({"", "", ikBlank}); break;
                default: lines.push_back({Pick(kFileKeys), Number(), ikKey}); break;
                }
            }
        }
        if (!lines.empty() && lines.back().kind == ikBlank) lines.push_back({"; end", "", ikComment});
        return lines;
    }

private:
    std::mt19937 random;
};

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

// One random sequence against the scans; stops at the first difference.
void RunSequence(unsigned seed) {
    Sequence seq(seed);
    ScanIni scan;
    scan.lines = seq.FileLines();
    TempDir dir;
    const std::string path = dir.Write("t.ini", scan.Text());
    TvxIniFile ini(path);

    for (int step = 0; step < 80; ++step) {
        const std::string section = seq.Section();
        const std::string key = seq.Key();
        const bool create = seq.Below(2) == 1;
        const int operation = seq.Below(12);
        SCOPED_TRACE("step " + std::to_string(step) + ": operation " + std::to_string(operation) + " [" +
                     section + "] " + key + (create ? " create" : ""));
        switch (operation) {
        case 0: EXPECT_EQ(ini.FindSection(section, create), scan.FindSection(section, create)); break;
        case 1: EXPECT_EQ(ini.FindKey(section, key, create), scan.FindKey(section, key, create)); break;
        case 2: EXPECT_EQ(ini.SectionExists(section), scan.FindSection(section, false) >= 0); break;
        case 3: {
            const std::string* value = scan.Value(section, key);
            EXPECT_EQ(ini.GetString(section, key, "default"), value ? *value : "default");
            break;
        }
        case 4: {
            const std::string* value = scan.Value(section, key);
            EXPECT_EQ(ini.GetInt(section, key, -7), value ? std::strtol(value->c_str(), nullptr, 10) : -7);
            break;
        }
        case 5: {
            // A value of four digits decodes into the two bytes; others leave them alone.
            unsigned char got[2] = {0xAA, 0xAA};
            ini.GetBinary(section, key, got, 2);
            const std::string* value = scan.Value(section, key);
            std::string expected = value ? "aaaa" : "0000";
            if (value && value->size() / 2 == 2) expected = value->substr(0, 4);
            EXPECT_EQ(Hex(got, 2), expected);
            break;
        }
        case 6: {
            const std::string value = seq.Number();
            ini.SetString(section, key, value);
            scan.Store(section, key, value);
            break;
        }
        case 7: {
            const std::int32_t value = seq.Below(100000);
            ini.SetInt(section, key, value);
            scan.Store(section, key, std::to_string(value));
            break;
        }
        case 8: {
            const unsigned char bytes[2] = {static_cast<unsigned char>(seq.Below(256)),
                                            static_cast<unsigned char>(seq.Below(256))};
            ini.SetBinary(section, key, bytes, 2);
            scan.Store(section, key, Hex(bytes, 2));
            break;
        }
        case 9: {
            // Anywhere, and one step outside the list on either side.
            const std::int32_t at = seq.Below(scan.Count() + 3) - 1;
            EXPECT_EQ(ini.InsertKey(at, key), scan.InsertKey(at, key));
            break;
        }
        case 10: EXPECT_EQ(ini.DeleteSection(section), scan.DeleteSection(section)); break;
        case 11: EXPECT_EQ(ini.AddSection(section), scan.AddSection(section)); break;
        }
        if (::testing::Test::HasFailure()) return;
    }
    ini.SetString("~end", "k", "v");
    scan.Store("~end", "k", "v");
    ini.Release();
    EXPECT_EQ(TempDir::Read(path), scan.Text());
}

TEST(IniIndex, AnswersAsTheScansDo) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RunSequence(seed);
        if (HasFailure()) return;
    }
}

}  // namespace
