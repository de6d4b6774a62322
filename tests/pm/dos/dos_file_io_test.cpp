// Tests of the calls on an open file: read, write, size, pointer, information and handles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pm/dos/pmdos.h"
#include "tests/support/temp_dir.h"

namespace {

class OpenFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ULONG action = 0;
        ASSERT_EQ(DosOpen(dir.Path("f").c_str(), &handle, &action, 0, FILE_ARCHIVED, 0x11,
                          OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE, nullptr),
                  NO_ERROR);
    }
    void TearDown() override {
        if (handle) DosClose(handle);
    }
    ULONG Size() {
        FILESTATUS3 status{};
        EXPECT_EQ(DosQueryFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
        return status.cbFile;
    }

    TempDir dir;
    HFILE handle = 0;
};

TEST_F(OpenFileTest, WriteSeekReadRoundTrip) {
    ULONG done = 0, position = 0;
    ASSERT_EQ(DosWrite(handle, "hello world", 11, &done), NO_ERROR);
    EXPECT_EQ(done, 11u);
    EXPECT_EQ(Size(), 11u);
    ASSERT_EQ(DosSetFilePtr(handle, 6, FILE_BEGIN, &position), NO_ERROR);
    EXPECT_EQ(position, 6u);
    char buffer[32] = {};
    ASSERT_EQ(DosRead(handle, buffer, sizeof buffer, &done), NO_ERROR);
    EXPECT_EQ(done, 5u);
    EXPECT_STREQ(buffer, "world");

    ASSERT_EQ(DosSetFileSize(handle, 5), NO_ERROR);
    EXPECT_EQ(Size(), 5u);
    ASSERT_EQ(DosSetFilePtr(handle, 0, FILE_END, &position), NO_ERROR);
    EXPECT_EQ(position, 5u);
    ASSERT_EQ(DosSetFilePtr(handle, -2, FILE_CURRENT, &position), NO_ERROR);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(DosSetFilePtr(handle, -10, FILE_BEGIN, &position), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(DosResetBuffer(handle), NO_ERROR);
    DosClose(handle);
    handle = 0;
    EXPECT_EQ(TempDir::Read(dir.Path("f")), "hello");
}

// A read of megabytes goes in parts: the bytes, their count and the pointer after it are those
// of one read from the pointer, also when the file ends inside a later part.
TEST_F(OpenFileTest, LargeReadsAreOneReadFromThePointer) {
    std::string bytes(9 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7919) >> 5);
    ULONG done = 0, position = 0;
    ASSERT_EQ(DosWrite(handle, bytes.data(), static_cast<ULONG>(bytes.size()), &done), NO_ERROR);
    struct Case {
        ULONG from, count, read;
    };
    const ULONG size = static_cast<ULONG>(bytes.size());
    for (const Case c : {Case{0, size, size}, Case{1, size - 100, size - 100}, Case{3, size, size - 3},
                         Case{size - (5 << 20), 8 << 20, 5 << 20}, Case{size, 8 << 20, 0}}) {
        SCOPED_TRACE(c.from);
        ASSERT_EQ(DosSetFilePtr(handle, static_cast<LONG>(c.from), FILE_BEGIN, &position), NO_ERROR);
        std::string buffer(c.count, '\0');
        ASSERT_EQ(DosRead(handle, buffer.data(), c.count, &done), NO_ERROR);
        ASSERT_EQ(done, c.read);
        EXPECT_TRUE(buffer.compare(0, done, bytes, c.from, done) == 0);
        ASSERT_EQ(DosSetFilePtr(handle, 0, FILE_CURRENT, &position), NO_ERROR);
        EXPECT_EQ(position, c.from + c.read);
    }
}

TEST_F(OpenFileTest, InformationOfANewFile) {
    FILESTATUS3 status{};
    EXPECT_EQ(DosQueryFileInfo(handle, FIL_STANDARD, &status, sizeof status - 1), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(DosQueryFileInfo(handle, FIL_QUERYFULLNAME, &status, sizeof status), ERROR_INVALID_LEVEL);
    ASSERT_EQ(DosQueryFileInfo(handle, FIL_STANDARD, &status, sizeof status), NO_ERROR);
    EXPECT_EQ(status.cbFile, 0u);
    EXPECT_EQ(status.attrFile, FILE_ARCHIVED);
    EXPECT_GE(status.fdateLastWrite.year, 2020 - 1980);
    EXPECT_GE(status.fdateLastWrite.month, 1);
    EXPECT_GE(status.fdateLastWrite.day, 1);
}

TEST(DosHandles, BadHandlesAreRefused) {
    char buffer[4];
    ULONG done = 0;
    FILESTATUS3 status{};
    for (HFILE bad : {HFILE{0}, HFILE{1}, HFILE{2}, HFILE{0x12345678}, ~HFILE{0}}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(DosRead(bad, buffer, sizeof buffer, &done), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosWrite(bad, buffer, sizeof buffer, &done), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosSetFileSize(bad, 0), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosSetFilePtr(bad, 0, FILE_BEGIN, &done), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosQueryFileInfo(bad, FIL_STANDARD, &status, sizeof status), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosResetBuffer(bad), ERROR_INVALID_HANDLE);
        EXPECT_EQ(DosClose(bad), ERROR_INVALID_HANDLE);
    }
}

TEST(DosHandles, ClosedHandleIsRefused) {
    TempDir dir;
    HFILE handle = 0;
    ULONG action = 0, done = 0;
    ASSERT_EQ(DosOpen(dir.Path("f").c_str(), &handle, &action, 0, 0, 0x11,
                      OPEN_SHARE_DENYWRITE | OPEN_ACCESS_READWRITE, nullptr),
              NO_ERROR);
    ASSERT_EQ(DosClose(handle), NO_ERROR);
    EXPECT_EQ(DosClose(handle), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosWrite(handle, "x", 1, &done), ERROR_INVALID_HANDLE);
}

}  // namespace
