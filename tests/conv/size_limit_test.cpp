// gdrconv refuses files whose counts or puzzle sizes would pass the 16-bit limit.
#include <gtest/gtest.h>

#include <optional>

#include "tests/conv/gdrconv_runner.h"

namespace {

std::string Repeat(int byte, std::size_t times) {
    return std::string(times, static_cast<char>(byte));
}

struct TLimitCase {
    const char* what;
    std::string input;
    std::optional<std::string> sizes;  // "rows=..\r\ncols=.." of the output, or refused
};

const TLimitCase limitCases[] = {
    {"32767 column lines", Ejp({}) + Repeat(0xFF, 32767), "rows=0\r\ncols=32767"},
    {"32768 column lines", Ejp({}) + Repeat(0xFF, 32768), std::nullopt},
    {"32768 row lines", Ejp({0xFE}) + Repeat(0xFF, 32768), std::nullopt},
    {"a column line of 32767 clues", Ejp({}) + Repeat(0x01, 32767) + Bytes({0xFE}),
     "rows=32767\r\ncols=1"},
    {"a column line of 32768 clues", Ejp({}) + Repeat(0x01, 32768) + Bytes({0xFE}), std::nullopt},
    {"a row line of 32768 clues", Ejp({0xFE}) + Repeat(0x01, 32768) + Bytes({0xFE}), std::nullopt},
    {"rows sum 32767", Ejp({0x01, 0xFE}) + Repeat(0xFF, 32766), "rows=32767\r\ncols=1"},
    {"rows sum 32768", Ejp({0x01, 0xFE}) + Repeat(0xFF, 32767), std::nullopt},
    {"cols sum 32767", Ejp({}) + Repeat(0xFF, 32765) + Bytes({0xFE, 0x01, 0xFE}),
     "rows=1\r\ncols=32767"},
    {"cols sum 32768", Ejp({}) + Repeat(0xFF, 32766) + Bytes({0xFE, 0x01, 0xFE}),
     std::nullopt},
    {"an overlong line cut off by the end of the file is discarded",
     Ejp({0x01, 0xFE}) + Repeat(0x01, 1 << 20), "rows=1\r\ncols=1"},
};

TEST(SizeLimit, CountsAndSumsStayWithin16Bits) {
    for (const TLimitCase& c : limitCases) {
        SCOPED_TRACE(c.what);
        TScratchDir dir;
        WriteBytes(dir / "big.ejp", c.input);
        const TRunResult run = RunGdrconv(dir.Path(), {"*.ejp"});
        const std::optional<std::string> puzzle = ReadBytes(dir / "big.gdr");
        if (!c.sizes) {
            EXPECT_EQ(run.report, "File big.ejp: Invalid format!\n");
            EXPECT_EQ(puzzle, std::nullopt);
            continue;
        }
        EXPECT_EQ(run.report, "File big.ejp: Done.\n");
        ASSERT_TRUE(puzzle.has_value());
        const std::string header = "[Main]\r\ncwType=0\r\n" + *c.sizes + "\r\nfixedRows=";
        EXPECT_EQ(puzzle->substr(0, header.size()), header);
    }
}

// 32 KB of empty lines would ask for a puzzle of 16383 x 16383 cells, two gigabytes of text;
// 2897 x 2897 is the smallest square past the bound.
TEST(SizeLimit, TooManyCellsAreRefusedBeforeAnythingIsWritten) {
    TScratchDir dir;
    WriteBytes(dir / "huge.ejp", Ejp({}) + Repeat(0xFF, 16382) + Bytes({0xFE}) +
                                     Repeat(0xFF, 16382) + Bytes({0xFE}));
    const TRunResult run = RunGdrconv(dir.Path(), {"*.ejp"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report, "File huge.ejp: Invalid format!\n");
    EXPECT_EQ(ReadBytes(dir / "huge.gdr"), std::nullopt);
    WriteBytes(dir / "huge.ejp", Ejp({}) + Repeat(0xFF, 2896) + Bytes({0xFE}) +
                                     Repeat(0xFF, 2896) + Bytes({0xFE}));
    EXPECT_EQ(RunGdrconv(dir.Path(), {"*.ejp"}).report, "File huge.ejp: Invalid format!\n");
}

// The cell bound is checked as the counts grow: 32 MB of column clues are refused after the
// first 8 MB, within a memory limit that holding them all would break.
TEST(SizeLimit, TooManyCellsAreRefusedWhileTheCountsAreRead) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    TScratchDir dir;
    std::string line = Repeat(0x01, 1000) + Bytes({0xFF});
    std::string block;
    for (int i = 0; i < 32000; ++i) block += line;
    WriteBytes(dir / "huge.ejp", Ejp({}) + block + Bytes({0xFE, 0x01, 0xFE}));
    const TRunResult run = RunGdrconv(dir.Path(), {"*.ejp"}, std::size_t{40} << 20);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report, "File huge.ejp: Invalid format!\n");
}

// 2895 x 2895 cells pass the bound but need far more memory than the limit leaves.
TEST(SizeLimit, RunningOutOfMemoryIsReportedNotFatal) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    TScratchDir dir;
    WriteBytes(dir / "huge.ejp", Ejp({}) + Repeat(0xFF, 2894) + Bytes({0xFE}) +
                                     Repeat(0xFF, 2894) + Bytes({0xFE}));
    const TRunResult run = RunGdrconv(dir.Path(), {"*.ejp"}, std::size_t{64} << 20);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.report, "File huge.ejp: Exception: out of memory\n");
}

}  // namespace
