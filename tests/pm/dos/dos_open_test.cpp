// Tests of DosOpen: open actions, return codes, share locks and the read-only attribute.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "pm/dos/pmdos.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr ULONG kReadWrite = OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE;
constexpr ULONG kReadOnly = OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READONLY;

APIRET Open(const std::string& path, HFILE& handle, ULONG flags, ULONG mode, ULONG* action = nullptr) {
    ULONG ignored = 0;
    return DosOpen(path.c_str(), &handle, action ? action : &ignored, 0, FILE_ARCHIVED, flags,
                   mode, nullptr);
}

struct OpenCase {
    const char* what;
    bool exists;
    const char* name;  // relative to the test directory
    ULONG flags;
    ULONG mode;
    APIRET rc;
    ULONG action;
    const char* contentsAfter;  // of "f" when the open succeeded
};

const OpenCase kOpenCases[] = {
    {"create new", false, "f", 0x10, kReadWrite, NO_ERROR, FILE_CREATED, ""},
    {"create or open, new", false, "f", 0x11, kReadWrite, NO_ERROR, FILE_CREATED, ""},
    {"create or open, existing", true, "f", 0x11, kReadWrite, NO_ERROR, FILE_EXISTED, "old"},
    {"create or replace, existing", true, "f", 0x12, kReadWrite, NO_ERROR, FILE_TRUNCATED, ""},
    {"open existing", true, "f", 0x01, kReadOnly, NO_ERROR, FILE_EXISTED, "old"},
    {"replace existing", true, "f", 0x02, kReadWrite, NO_ERROR, FILE_TRUNCATED, ""},
    {"create new, existing", true, "f", 0x10, kReadWrite, ERROR_OPEN_FAILED, 0, nullptr},
    {"fail if new, missing", false, "f", 0x01, kReadOnly, ERROR_OPEN_FAILED, 0, nullptr},
    {"missing directory, create", false, "nodir/f", 0x11, kReadWrite, ERROR_PATH_NOT_FOUND, 0, nullptr},
    {"missing directory, open", false, "nodir/f", 0x01, kReadOnly, ERROR_PATH_NOT_FOUND, 0, nullptr},
    {"a file as directory", true, "f/g", 0x11, kReadWrite, ERROR_PATH_NOT_FOUND, 0, nullptr},
    {"a directory", false, ".", 0x01, kReadOnly, ERROR_ACCESS_DENIED, 0, nullptr},
    {"name too long", false, nullptr, 0x11, kReadWrite, ERROR_FILENAME_EXCED_RANGE, 0, nullptr},
    {"no action at all", false, "f", 0x00, kReadWrite, ERROR_INVALID_PARAMETER, 0, nullptr},
    {"unknown access", false, "f", 0x11, OPEN_SHARE_DENYWRITE | 0x3, ERROR_INVALID_PARAMETER, 0, nullptr},
};

TEST(DosOpen, ActionsAndReturnCodes) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        if (c.exists) dir.Write("f", "old");
        const std::string path = c.name ? dir.Path(c.name) : dir.Path(std::string(5000, 'n'));
        HFILE handle = 77;
        ULONG action = 99;
        EXPECT_EQ(Open(path, handle, c.flags, c.mode, &action), c.rc);
        if (c.rc != NO_ERROR) {
            EXPECT_EQ(handle, NULLHANDLE);
            continue;
        }
        EXPECT_EQ(action, c.action);
        EXPECT_EQ(TempDir::Read(dir.Path("f")), c.contentsAfter);
        EXPECT_EQ(DosClose(handle), NO_ERROR);
    }
}

struct ShareCase {
    const char* what;
    ULONG firstMode;
    ULONG secondMode;
    APIRET secondRc;
};

const ShareCase kShareCases[] = {
    {"writer, writer", kReadWrite, kReadWrite, ERROR_SHARING_VIOLATION},
    {"writer, reader denying writes", kReadWrite, kReadOnly, ERROR_SHARING_VIOLATION},
    {"reader denying writes, writer", kReadOnly, kReadWrite, ERROR_SHARING_VIOLATION},
    {"two readers denying writes", kReadOnly, kReadOnly, NO_ERROR},
    {"writer, reader denying nothing", kReadWrite, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, NO_ERROR},
};

TEST(DosOpen, DenyWriteSharing) {
    for (const ShareCase& c : kShareCases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.Write("f", "data");
        HFILE first = 0, second = 0;
        ASSERT_EQ(Open(path, first, 0x01, c.firstMode), NO_ERROR);
        EXPECT_EQ(Open(path, second, 0x01, c.secondMode), c.secondRc);
        if (second) DosClose(second);
        DosClose(first);
        // The lock goes with the handle.
        ASSERT_EQ(Open(path, second, 0x01, c.secondMode), NO_ERROR);
        DosClose(second);
    }
}

TEST(DosOpen, RefusedWriterDoesNotTruncate) {
    TempDir dir;
    const std::string path = dir.Write("f", "keep me");
    HFILE first = 0, second = 0;
    ASSERT_EQ(Open(path, first, 0x01, kReadWrite), NO_ERROR);
    EXPECT_EQ(Open(path, second, 0x12, kReadWrite), ERROR_SHARING_VIOLATION);
    DosClose(first);
    EXPECT_EQ(TempDir::Read(path), "keep me");
}

// Holds for root too, where permission bits alone would not stop the write.
TEST(DosOpen, FileWithoutWriteBitsIsReadOnlyForEveryone) {
    TempDir dir;
    const std::string path = dir.Write("f", "data");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    HFILE handle = 0;
    EXPECT_EQ(Open(path, handle, 0x11, kReadWrite), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Open(path, handle, 0x01, OPEN_SHARE_DENYWRITE | OPEN_ACCESS_WRITEONLY), ERROR_ACCESS_DENIED);
    EXPECT_EQ(Open(path, handle, 0x12, kReadWrite), ERROR_ACCESS_DENIED);
    EXPECT_EQ(TempDir::Read(path), "data");
    ASSERT_EQ(Open(path, handle, 0x01, kReadOnly), NO_ERROR);
    FILESTATUS3 status{};
    ASSERT_EQ(DosQueryFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
    EXPECT_EQ(status.attrFile & FILE_READONLY, FILE_READONLY);
    DosClose(handle);
}

TEST(DosOpen, DirectoryWithoutWriteBitsRefusesNewFiles) {
    TempDir dir;
    ASSERT_EQ(::mkdir(dir.Path("ro").c_str(), 0555), 0);
    HFILE handle = 0;
    EXPECT_EQ(Open(dir.Path("ro/new"), handle, 0x11, kReadWrite), ERROR_ACCESS_DENIED);
    EXPECT_EQ(::access(dir.Path("ro/new").c_str(), F_OK), -1);
}

TEST(DosOpen, CreatedReadOnlyFileIsWritableThroughItsHandle) {
    TempDir dir;
    HFILE handle = 0;
    ULONG action = 0, written = 0;
    ASSERT_EQ(DosOpen(dir.Path("f").c_str(), &handle, &action, 0, FILE_READONLY, 0x10, kReadWrite, nullptr),
              NO_ERROR);
    EXPECT_EQ(DosWrite(handle, "abc", 3, &written), NO_ERROR);
    DosClose(handle);
    EXPECT_EQ(TempDir::Read(dir.Path("f")), "abc");
    HFILE again = 0;
    EXPECT_EQ(Open(dir.Path("f"), again, 0x01, kReadWrite), ERROR_ACCESS_DENIED);
}

}  // namespace
