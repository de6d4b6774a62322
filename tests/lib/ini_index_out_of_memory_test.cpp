// Lookups when there is no memory for the INI file's index: they scan and answer the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "tests/lib/ini_test_support.h"

namespace {

// While set, allocations as large as the index's table fail.
bool refuseLarge = false;
int refusals = 0;
constexpr std::size_t kLarge = 4096;

}  // namespace

void* operator new(std::size_t size) {
    if (refuseLarge && size >= kLarge) {
        ++refusals;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(IniIndexOutOfMemory, LookupsScanAndAnswerTheSame) {
    std::string text = "top=0\n[A]\n; c\n\nk=first\n";
    for (int i = 0; i < 600; ++i) text += "Row" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    text += "k=second\n[B]\nk=b\n[A]\nlate=1\n";
    struct Query {
        const char* section;
        const char* key;
    };
    const Query queries[] = {{"A", "k"},  {"A", "Row599"}, {"A", "; c"}, {"A", ""},  {"A", "late"},
                             {"B", "k"},  {"B", "Row1"},   {"C", "k"},   {"", "top"}};
    TempDir dir;
    // Two files: an open file refuses a second writer.
    const std::string indexedPath = dir.Write("indexed.ini", text);
    const std::string scanningPath = dir.Write("scanning.ini", text);

    auto answers = [&](TvxIniFile& ini) {
        std::vector<std::int32_t> found;
        found.reserve(2 * std::size(queries));
        for (const Query& q : queries) {
            found.push_back(ini.FindSection(q.section, false));
            found.push_back(ini.FindKey(q.section, q.key, false));
        }
        return found;
    };
    TvxIniFile indexed(indexedPath);
    const std::vector<std::int32_t> expected = answers(indexed);

    TvxIniFile scanning(scanningPath);
    refuseLarge = true;
    const std::vector<std::int32_t> scanned = answers(scanning);
    refuseLarge = false;
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(scanned, expected);
    // With memory back, the index is built after all and answers alike.
    EXPECT_EQ(answers(scanning), expected);
}

}  // namespace
