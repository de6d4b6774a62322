// Tests of the path calls: information, full names through links, deletion and replacement.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pm/dos/pmdos.h"
#include "tests/support/temp_dir.h"

namespace {

std::string RealRoot(const TempDir& dir) {
    char* real = ::realpath(dir.Root().c_str(), nullptr);
    std::string result = real ? real : "";
    std::free(real);
    return result;
}

APIRET FullName(const std::string& path, std::string& full, ULONG size = CCHMAXPATH) {
    std::string buffer(size, '\0');
    const APIRET rc = DosQueryPathInfo(path.c_str(), FIL_QUERYFULLNAME, buffer.data(), size);
    full = buffer.c_str();
    return rc;
}

TEST(DosQueryPathInfo, FullNameFollowsSymbolicLinks) {
    TempDir dir;
    const std::string real = RealRoot(dir);
    dir.Write("target.ini", "x");
    ASSERT_EQ(::mkdir(dir.Path("sub").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(dir.Path("target.ini").c_str(), dir.Path("sub/link.ini").c_str()), 0);
    ASSERT_EQ(::symlink(dir.Path("sub").c_str(), dir.Path("sublink").c_str()), 0);

    std::string full;
    ASSERT_EQ(FullName(dir.Path("sub/link.ini"), full), NO_ERROR);
    EXPECT_EQ(full, real + "/target.ini");
    ASSERT_EQ(FullName(dir.Path("sublink/../target.ini"), full), NO_ERROR);
    EXPECT_EQ(full, real + "/target.ini");
    // A name that does not exist yet is resolved through its directory.
    ASSERT_EQ(FullName(dir.Path("sublink/new.ini"), full), NO_ERROR);
    EXPECT_EQ(full, real + "/sub/new.ini");
    EXPECT_EQ(FullName(dir.Path("nodir/new.ini"), full), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(FullName(dir.Path("sub/link.ini"), full, 8), ERROR_BUFFER_OVERFLOW);
}

TEST(DosQueryPathInfo, StandardInformation) {
    TempDir dir;
    dir.Write("f", "12345");
    FILESTATUS3 status{};
    ASSERT_EQ(DosQueryPathInfo(dir.Path("f").c_str(), FIL_STANDARD, &status, sizeof status), NO_ERROR);
    EXPECT_EQ(status.cbFile, 5u);
    EXPECT_EQ(status.attrFile, FILE_ARCHIVED);
    ASSERT_EQ(DosQueryPathInfo(dir.Root().c_str(), FIL_STANDARD, &status, sizeof status), NO_ERROR);
    EXPECT_EQ(status.attrFile & FILE_DIRECTORY, FILE_DIRECTORY);
    EXPECT_EQ(DosQueryPathInfo(dir.Path("missing").c_str(), FIL_STANDARD, &status, sizeof status),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosQueryPathInfo(dir.Path("nodir/f").c_str(), FIL_STANDARD, &status, sizeof status),
              ERROR_PATH_NOT_FOUND);
}

TEST(DosDelete, ReturnCodes) {
    TempDir dir;
    dir.Write("f", "x");
    const std::string readOnly = dir.Write("ro", "x");
    ASSERT_EQ(::chmod(readOnly.c_str(), 0444), 0);
    EXPECT_EQ(DosDelete(dir.Path("f").c_str()), NO_ERROR);
    EXPECT_EQ(::access(dir.Path("f").c_str(), F_OK), -1);
    EXPECT_EQ(DosDelete(dir.Path("f").c_str()), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(DosDelete(dir.Path("nodir/f").c_str()), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(DosDelete(readOnly.c_str()), ERROR_ACCESS_DENIED);
    EXPECT_EQ(DosDelete(dir.Root().c_str()), ERROR_ACCESS_DENIED);
}

TEST(DosReplaceFile, KeepsTheTargetsPermissions) {
    TempDir dir;
    const std::string target = dir.Write("target", "old");
    const std::string source = dir.Write("source", "new");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    ASSERT_EQ(::chmod(source.c_str(), 0600), 0);
    ASSERT_EQ(DosReplaceFile(source.c_str(), target.c_str()), NO_ERROR);
    EXPECT_EQ(TempDir::Read(target), "new");
    EXPECT_EQ(::access(source.c_str(), F_OK), -1);
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(DosReplaceFile, MissingTargetTakesTheSource) {
    TempDir dir;
    const std::string source = dir.Write("source", "new");
    ASSERT_EQ(::chmod(source.c_str(), 0604), 0);
    ASSERT_EQ(DosReplaceFile(source.c_str(), dir.Path("target").c_str()), NO_ERROR);
    struct stat st;
    ASSERT_EQ(::stat(dir.Path("target").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    EXPECT_EQ(DosReplaceFile(source.c_str(), dir.Path("target").c_str()), ERROR_FILE_NOT_FOUND);
    dir.Write("source", "x");
    EXPECT_EQ(DosReplaceFile(source.c_str(), dir.Path("nodir/target").c_str()), ERROR_PATH_NOT_FOUND);
}

}  // namespace
