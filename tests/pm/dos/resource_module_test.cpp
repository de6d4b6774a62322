// Tests of the program's own resources (module 0) and of loading and freeing resource files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "pm/dos/pmmodule.h"
#include "pm/dos/resources.h"
#include "tests/support/temp_dir.h"

using namespace pm::res;

namespace {

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, not an
// error.
std::string ReadSample() {
    std::ifstream in(RESOURCE_SAMPLE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct LoadResult {
    APIRET rc;
    HMODULE hmod;
    std::string object;
};

// Loads path with both outputs preset, so a test can tell whether DosLoadModule wrote to them:
// "untouched" has to survive a successful load, and 12345 has to be replaced by NULLHANDLE on a
// failed one. A report longer than 255 characters would be cut here and no longer equal the
// expected text.
LoadResult Load(const std::string& path) {
    char object[256] = "untouched";
    HMODULE hmod = 12345;
    const APIRET rc = DosLoadModule(object, sizeof object, path.c_str(), &hmod);
    return {rc, hmod, object};
}

}  // namespace

// The test executable embeds resource_sample.rc with gridora_add_resources.
TEST(ProgramResources, AreModuleZero) {
    // Asserted before the dereference below, because a lookup that finds nothing gives a null
    // pointer.
    ASSERT_NE(FindString(NULLHANDLE, 102), nullptr);
    EXPECT_EQ(*FindString(NULLHANDLE, 102), "Could not load resouce dll: rc = %u");
    ASSERT_NE(FindMenu(NULLHANDLE, 70), nullptr);
    EXPECT_EQ(FindMenu(NULLHANDLE, 70)->items.size(), 3u);
    EXPECT_NE(FindAccelTable(NULLHANDLE, 50), nullptr);
    EXPECT_NE(FindDialog(NULLHANDLE, 400), nullptr);
    EXPECT_NE(FindBitmap(NULLHANDLE, 210), nullptr);
    EXPECT_NE(FindPointer(NULLHANDLE, 49), nullptr);
    // The embedded bytes are the file's bytes, non-ASCII text included.
    EXPECT_EQ(*FindString(NULLHANDLE, 200),
              "Gr\xC3\xBC\xC3\x9F"
              "e");
}

TEST(ProgramResources, MissingIdsAndModulesGiveNull) {
    // There are two ways to miss: an id the known module 0 does not hold, and a module handle that
    // nobody loaded. Both give null, so a caller needs only one check.
    EXPECT_EQ(FindString(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindMenu(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindAccelTable(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindDialog(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindBitmap(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindPointer(NULLHANDLE, 9999), nullptr);
    EXPECT_EQ(FindModule(0x7777), nullptr);
    EXPECT_EQ(FindString(0x7777, 102), nullptr);
}

TEST(DosLoadModule, LoadsAFileThatLookupsThenFindUntilItIsFreed) {
    TempDir dir;
    const std::string path = dir.Write("english.lng", ReadSample());
    const LoadResult loaded = Load(path);
    ASSERT_EQ(loaded.rc, NO_ERROR) << loaded.object;
    ASSERT_NE(loaded.hmod, NULLHANDLE);
    // A successful load leaves the report buffer as it was, so the caller must look at rc and not
    // at the text.
    EXPECT_EQ(loaded.object, "untouched");
    ASSERT_NE(FindDialog(loaded.hmod, 256), nullptr);
    EXPECT_EQ(FindDialog(loaded.hmod, 256)->controls.size(), 3u);
    EXPECT_EQ(FindString(loaded.hmod, 9999), nullptr);

    // A second load is a module of its own.
    const LoadResult again = Load(path);
    ASSERT_EQ(again.rc, NO_ERROR);
    EXPECT_NE(again.hmod, loaded.hmod);

    // After the free the handle no longer resolves, a second free of it is refused, and the other
    // module loaded from the same path keeps its dialog.
    EXPECT_EQ(DosFreeModule(loaded.hmod), NO_ERROR);
    EXPECT_EQ(FindModule(loaded.hmod), nullptr);
    EXPECT_EQ(FindDialog(loaded.hmod, 256), nullptr);
    EXPECT_EQ(DosFreeModule(loaded.hmod), ERROR_INVALID_HANDLE);
    EXPECT_NE(FindDialog(again.hmod, 256), nullptr);
    EXPECT_EQ(DosFreeModule(again.hmod), NO_ERROR);
}

TEST(DosLoadModule, ReportsWhyAFileCannotBeLoaded) {
    TempDir dir;
    struct Case {
        std::string path;
        APIRET rc;
        std::string object;
    };
    // The quote that is never closed opens before b, on the third line of the text, and the report
    // has to name that line.
    const std::string bad = dir.Write("bad.lng", "STRINGTABLE\n 1 \"a\"\n 2 \"b\nEND\n");
    const std::string truncated = dir.Write("cut.lng", "MENU 50\n ITEM \"a\" 1\n");
    ::mkdir(dir.Path("sub.lng").c_str(), 0700);
    // The report depends on the kind of failure: when the file cannot be read it is the path, when
    // the text is bad it is the parser's line and reason.
    const Case cases[] = {
        {dir.Path("missing.lng"), ERROR_FILE_NOT_FOUND, dir.Path("missing.lng")},
        {dir.Path("nodir/english.lng"), ERROR_PATH_NOT_FOUND, dir.Path("nodir/english.lng")},
        {dir.Path("sub.lng"), ERROR_ACCESS_DENIED, dir.Path("sub.lng")},
        {bad, ERROR_BAD_FORMAT, "line 3: unterminated string"},
        {truncated, ERROR_BAD_FORMAT,
         "line 2: the file ends inside MENU 50 (line 1): END is missing"},
    };
    for (const Case& c : cases) {
        const LoadResult result = Load(c.path);
        EXPECT_EQ(result.rc, c.rc) << c.path;
        EXPECT_EQ(result.hmod, NULLHANDLE) << c.path;
        EXPECT_EQ(result.object, c.object) << c.path;
    }
}

TEST(DosLoadModule, CutsTheReportToTheBufferAndAcceptsNone) {
    TempDir dir;
    const std::string bad = dir.Write("bad.lng", "FOO\n");
    char small[8];
    std::memset(small, 'x', sizeof small);
    HMODULE hmod = 1;
    EXPECT_EQ(DosLoadModule(small, sizeof small, bad.c_str(), &hmod), ERROR_BAD_FORMAT);
    EXPECT_STREQ(small, "line 1:");
    // A null buffer of length 0 means that no report is wanted. The return code stays the same and
    // the handle is still null afterwards.
    EXPECT_EQ(DosLoadModule(nullptr, 0, bad.c_str(), &hmod), ERROR_BAD_FORMAT);
    EXPECT_EQ(hmod, NULLHANDLE);
    // A null file name or a null place for the handle is a parameter error, reported even though
    // no buffer was passed.
    EXPECT_EQ(DosLoadModule(nullptr, 0, nullptr, &hmod), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosLoadModule(nullptr, 0, bad.c_str(), nullptr), ERROR_INVALID_PARAMETER);
}

TEST(DosFreeModule, RefusesTheProgramsOwnAndUnknownHandles) {
    // Module 0 is the program itself and has to stay for the whole run, so freeing it is refused
    // just like an unknown handle. The lookup at the end shows that its strings are still there.
    EXPECT_EQ(DosFreeModule(NULLHANDLE), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosFreeModule(0x7777), ERROR_INVALID_HANDLE);
    EXPECT_NE(FindString(NULLHANDLE, 102), nullptr);
}
