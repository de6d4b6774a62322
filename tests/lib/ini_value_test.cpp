// Tests of the typed INI values: integers, booleans, hexadecimal, fractions and byte blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "lib/ini_value.h"
#include "tests/lib/ini_test_support.h"

namespace {

class IniValueTest : public ::testing::Test {
protected:
    // One file with the key "k" holding value in section "V".
    TvxIniFile& With(const std::string& value) {
        ini.reset();
        ini = std::make_unique<TvxIniFile>(dir.Write("t.ini", "[V]\nk=" + value + "\n"));
        return *ini;
    }
    // The value a setter stores, as written back.
    template <typename Set>
    std::string Stored(Set set) {
        ini.reset();
        const std::string path = dir.Write("t.ini", "");
        {
            TvxIniFile file(path);
            set(file);
            file.Release();
        }
        const std::string text = TempDir::Read(path);
        const std::string head = "[V]\r\nk=";
        if (text.rfind(head, 0) != 0 || text.size() < head.size() + 2) return "bad: " + text;
        return text.substr(head.size(), text.size() - head.size() - 2);
    }

    TempDir dir;
    std::unique_ptr<TvxIniFile> ini;
};

TEST_F(IniValueTest, GetInt) {
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"12abc", 12}, {"", 0}, {"x1", 0}, {" \t-42", -42}, {"+7", 7}, {"0x10", 0},
        {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1}, {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(With(c.value).GetInt("V", "k", 77), c.expected);
    }
    EXPECT_EQ(With("1").GetInt("V", "missing", 77), 77);
}

TEST_F(IniValueTest, GetBool) {
    struct Case {
        const char* value;
        int expected;
    };
    const Case cases[] = {{"word", 0}, {"2", 1}, {"1", 1}, {"0", 0}, {"-1", 1}, {"", 0}, {"4294967296", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(With(c.value).GetBool("V", "k", 5), c.expected);
    }
    EXPECT_EQ(With("1").GetBool("V", "missing", 5), 5);
}

TEST_F(IniValueTest, GetHex) {
    struct Case {
        const char* value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"0xFF", 255}, {"0XfF", 255}, {"ff", 255}, {"-1", -1}, {"10g", 16}, {"g", 0}, {"", 0},
        {"7fffffff", 2147483647},
        {"ffffffff", 2147483647},  // strtol's rules saturate, so SetHex(-1) does not read back
        {"-80000000", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(With(c.value).GetHex("V", "k", 77), c.expected);
    }
    EXPECT_EQ(With("1").GetHex("V", "missing", 77), 77);
}

TEST_F(IniValueTest, Setters) {
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetInt("V", "k", -5); }), "-5");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetInt("V", "k", -2147483647 - 1); }), "-2147483648");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetHex("V", "k", -1); }), "ffffffff");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetHex("V", "k", 255); }), "ff");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetHex("V", "k", 0); }), "0");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetBool("V", "k", 7); }), "1");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetBool("V", "k", 0); }), "0");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetString("V", "k", " a=b "); }), " a=b ");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetDouble("V", "k", 0.1); }), "0.10000000000000001");
    EXPECT_EQ(Stored([](TvxIniFile& f) { f.SetDouble("V", "k", -2.5); }), "-2.5");
    const unsigned char bytes[] = {0x00, 0x0f, 0xf0, 0xff, 0xa5};
    EXPECT_EQ(Stored([&](TvxIniFile& f) { f.SetBinary("V", "k", bytes, sizeof bytes); }), "000ff0ffa5");
    EXPECT_EQ(Stored([&](TvxIniFile& f) { f.SetBinary("V", "k", bytes, 0); }), "");
}

TEST_F(IniValueTest, GetDouble) {
    EXPECT_EQ(With("0.10000000000000001").GetDouble("V", "k", 9), 0.1);
    EXPECT_EQ(With(" 2.5e3x").GetDouble("V", "k", 9), 2500.0);
    EXPECT_EQ(With("").GetDouble("V", "k", 9), 0.0);
    EXPECT_EQ(With("abc").GetDouble("V", "k", 9), 0.0);
    EXPECT_EQ(With("1").GetDouble("V", "missing", 9.25), 9.25);
}

TEST_F(IniValueTest, GetBinary) {
    struct Case {
        const char* what;
        const char* value;
        std::uint32_t count;
        std::string expected;
    };
    const std::string untouched(4, '\xee');
    const Case cases[] = {
        {"eight digits", "01ab7fFF", 4, "\x01\xab\x7f\xff"},
        {"six digits: untouched", "01ab7f", 4, untouched},
        {"ten digits: untouched", "01ab7fff00", 4, untouched},
        {"nine digits: last ignored", "01ab7fff9", 4, "\x01\xab\x7f\xff"},
        {"pairs by strtol's rules", "-1 f0x7z", 4, std::string("\xff\x0f\x00\x07", 4)},
        {"empty for no bytes", "", 0, untouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string out = untouched;
        With(c.value).GetBinary("V", "k", out.data(), c.count);
        EXPECT_EQ(out, c.expected);
    }
    std::string out = untouched;
    With("01").GetBinary("V", "missing", out.data(), 4);
    EXPECT_EQ(out, std::string(4, '\0'));
}

// Digits are read sixteen and thirty-two at a time where they can be: any character at any place
// of a group, and in the tail after the last whole group, reads as the pair by pair reading gives it.
TEST(IniBinaryDecoding, EveryCharacterAtEveryPlaceReadsAsItsPair) {
    // Groups of thirty-two and sixteen digits, and one pair.
    const std::string digits = "0123456789aBcDeF0123456789AbCdEf" "9876543210fEdCbA" "01";
    for (int c = 0; c < 256; ++c)
        for (std::size_t at = 0; at < digits.size(); ++at) {
            std::string text = digits;
            text[at] = static_cast<char>(c);
            std::string out(text.size() / 2, '\0');
            ASSERT_TRUE(DecodeIniBinary(text, out.data(), static_cast<std::uint32_t>(out.size())));
            for (std::size_t i = 0; i < out.size(); ++i) {
                const char pair[3] = {text[2 * i], text[2 * i + 1], '\0'};
                EXPECT_EQ(static_cast<unsigned char>(out[i]), std::strtol(pair, nullptr, 16) & 0xFF)
                    << "character " << c << " at " << at << ", byte " << i;
            }
        }
}

TEST_F(IniValueTest, BinaryRoundTrip) {
    unsigned char bytes[256];
    for (int i = 0; i < 256; ++i) bytes[i] = static_cast<unsigned char>(i);
    const std::string path = dir.Path("b.ini");
    {
        TvxIniFile f(path);
        f.SetBinary("V", "k", bytes, sizeof bytes);
        f.Release();
    }
    unsigned char back[256] = {};
    TvxIniFile f(path);
    f.GetBinary("V", "k", back, sizeof back);
    EXPECT_EQ(std::memcmp(bytes, back, sizeof bytes), 0);
}

}  // namespace
