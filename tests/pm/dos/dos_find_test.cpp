// Tests of the directory search: wildcards, skipped kinds of entries, separators and ends.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "pm/dos/pmdos.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr ULONG kFilesOnly = FILE_ARCHIVED | FILE_READONLY;  // 0x21, as the converter searches

// Every name the search yields, one entry per call; rc is the first call's result.
std::vector<std::string> FindAll(const std::string& mask, ULONG attributes, APIRET& rc) {
    std::vector<std::string> names;
    FILEFINDBUF3 found{};
    HDIR hdir = HDIR_CREATE;
    ULONG count = 1;
    rc = DosFindFirst(mask.c_str(), &hdir, attributes, &found, sizeof found, &count, FIL_STANDARD);
    if (rc != NO_ERROR) {
        EXPECT_EQ(hdir, HDIR_CREATE);  // a failed search holds no handle
        return names;
    }
    do {
        EXPECT_EQ(count, 1u);
        EXPECT_EQ(found.cchName, std::string(found.achName).size());
        names.push_back(found.achName);
        count = 1;
    } while (DosFindNext(hdir, &found, sizeof found, &count) == NO_ERROR);
    count = 1;
    EXPECT_EQ(DosFindNext(hdir, &found, sizeof found, &count), ERROR_NO_MORE_FILES);
    EXPECT_EQ(DosFindClose(hdir), NO_ERROR);
    EXPECT_EQ(DosFindClose(hdir), ERROR_INVALID_HANDLE);
    return names;
}

std::set<std::string> FindSet(const std::string& mask, ULONG attributes, APIRET& rc) {
    const std::vector<std::string> names = FindAll(mask, attributes, rc);
    return std::set<std::string>(names.begin(), names.end());
}

class FindTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.ejp", "b.ejp", "ab.ejp", "c.txt", "noext", ".hidden.ejp"})
            dir.Write(name, "x");
        ASSERT_EQ(::chmod(dir.Path("b.ejp").c_str(), 0444), 0);  // read-only is still found
        ASSERT_EQ(::mkdir(dir.Path("sub.ejp").c_str(), 0755), 0);
        ASSERT_EQ(::mkfifo(dir.Path("pipe.ejp").c_str(), 0644), 0);
        ASSERT_EQ(::symlink("a.ejp", dir.Path("link.ejp").c_str()), 0);
        ASSERT_EQ(::symlink("missing", dir.Path("dangling.ejp").c_str()), 0);
    }
    TempDir dir;
};

TEST_F(FindTest, MasksAndAttributes) {
    struct Case {
        const char* mask;
        ULONG attributes;
        std::set<std::string> names;
    };
    const Case cases[] = {
        {"/*.ejp", kFilesOnly, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp"}},
        {"\\*.ejp", kFilesOnly, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp"}},
        {"/?.ejp", kFilesOnly, {"a.ejp", "b.ejp"}},
        {"/a*", kFilesOnly, {"a.ejp", "ab.ejp"}},
        {"/*.*", kFilesOnly, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp", "c.txt", "noext"}},
        {"/c.txt", kFilesOnly, {"c.txt"}},
        {"/*.ejp", kFilesOnly | FILE_DIRECTORY, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp", "sub.ejp"}},
        {"/*.ejp", kFilesOnly | FILE_HIDDEN, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp", ".hidden.ejp"}},
        {"/*.ejp", kFilesOnly | FILE_SYSTEM, {"a.ejp", "b.ejp", "ab.ejp", "link.ejp", "pipe.ejp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        APIRET rc = 1;
        EXPECT_EQ(FindSet(dir.Root() + c.mask, c.attributes, rc), c.names);
        EXPECT_EQ(rc, NO_ERROR);
    }
}

TEST_F(FindTest, EntriesComeInDirectoryOrder) {
    std::vector<std::string> expected;
    DIR* listing = ::opendir(dir.Root().c_str());
    ASSERT_NE(listing, nullptr);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "a.ejp" || name == "b.ejp" || name == "ab.ejp" || name == "link.ejp")
            expected.push_back(name);
    }
    ::closedir(listing);
    APIRET rc = 1;
    EXPECT_EQ(FindAll(dir.Root() + "/*.ejp", kFilesOnly, rc), expected);
}

TEST_F(FindTest, RelativeMaskWithBackslash) {
    char previous[CCHMAXPATH];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(dir.Root().c_str()), 0);
    ASSERT_EQ(::mkdir("deeper", 0755), 0);
    dir.Write("deeper/x.ejp", "x");
    APIRET rc = 1;
    const std::set<std::string> inDeeper = FindSet("deeper\\*.ejp", kFilesOnly, rc);
    const std::set<std::string> here = FindSet("?.ejp", kFilesOnly, rc);
    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(inDeeper, std::set<std::string>{"x.ejp"});
    EXPECT_EQ(here, (std::set<std::string>{"a.ejp", "b.ejp"}));
}

TEST_F(FindTest, NothingFound) {
    APIRET rc = 0;
    EXPECT_TRUE(FindAll(dir.Root() + "/*.gdr", kFilesOnly, rc).empty());
    EXPECT_EQ(rc, ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindAll(dir.Root() + "/", kFilesOnly, rc).empty());
    EXPECT_EQ(rc, ERROR_NO_MORE_FILES);
    EXPECT_TRUE(FindAll(dir.Root() + "/nodir/*.ejp", kFilesOnly, rc).empty());
    EXPECT_EQ(rc, ERROR_PATH_NOT_FOUND);
    EXPECT_TRUE(FindAll(dir.Path("a.ejp") + "/*", kFilesOnly, rc).empty());
    EXPECT_EQ(rc, ERROR_PATH_NOT_FOUND);
}

TEST_F(FindTest, SeveralEntriesPerCallAreChained) {
    alignas(FILEFINDBUF3) char buffer[4096];
    HDIR hdir = HDIR_CREATE;
    ULONG count = 10;
    ASSERT_EQ(DosFindFirst((dir.Root() + "/*.ejp").c_str(), &hdir, kFilesOnly, buffer, sizeof buffer,
                           &count, FIL_STANDARD),
              NO_ERROR);
    EXPECT_EQ(count, 4u);
    std::set<std::string> names;
    const char* at = buffer;
    for (ULONG i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const FILEFINDBUF3*>(at);
        names.insert(entry->achName);
        EXPECT_EQ(entry->oNextEntryOffset == 0, i + 1 == count);
        at += entry->oNextEntryOffset;
    }
    EXPECT_EQ(names, (std::set<std::string>{"a.ejp", "b.ejp", "ab.ejp", "link.ejp"}));
    count = 10;
    EXPECT_EQ(DosFindNext(hdir, buffer, sizeof buffer, &count), ERROR_NO_MORE_FILES);
    EXPECT_EQ(DosFindClose(hdir), NO_ERROR);
}

TEST_F(FindTest, NamesLongerThanTheBufferAreSkipped) {
    const std::string longName = std::string(200, 'l') + ".ejp";
    dir.Write(longName, "x");
    alignas(FILEFINDBUF3) char buffer[offsetof(FILEFINDBUF3, achName) + 16];
    HDIR hdir = HDIR_CREATE;
    std::set<std::string> names;
    ULONG count = 1;
    APIRET rc = DosFindFirst((dir.Root() + "/*.ejp").c_str(), &hdir, kFilesOnly, buffer,
                             sizeof buffer, &count, FIL_STANDARD);
    while (rc == NO_ERROR) {
        names.insert(reinterpret_cast<const FILEFINDBUF3*>(buffer)->achName);
        count = 1;
        rc = DosFindNext(hdir, buffer, sizeof buffer, &count);
    }
    EXPECT_EQ(rc, ERROR_NO_MORE_FILES);
    DosFindClose(hdir);
    EXPECT_EQ(names, (std::set<std::string>{"a.ejp", "b.ejp", "ab.ejp", "link.ejp"}));
}

TEST(DosFind, BadHandles) {
    FILEFINDBUF3 found{};
    ULONG count = 1;
    EXPECT_EQ(DosFindNext(0x4242, &found, sizeof found, &count), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosFindClose(0x4242), ERROR_INVALID_HANDLE);
}

}  // namespace
