// gdrconv on single EJP files: the report line and the puzzle file, byte for byte.
#include <gtest/gtest.h>

#include <optional>

#include "tests/conv/gdrconv_runner.h"

namespace {

struct TConversionCase {
    const char* what;
    std::string input;
    std::string reportShape;               // the report line after "File in.ejp: "
    std::optional<std::string> puzzle;     // the in.gdr written, or none at all
};

const std::string twoColumnPuzzle =
    "[Main]\r\n"
    "cwType=0\r\n"
    "rows=5\r\n"
    "cols=3\r\n"
    "fixedRows=2\r\n"
    "fixedCols=1\r\n"
    "isSolved=0\r\n"
    "[Colour]\r\n"
    "Colours=3\r\n"
    "Colour0=15\r\n"
    "Colour1=0\r\n"
    "Colour2=7\r\n"
    "[Grid]\r\n"
    "Row0=000000000200010001000000\r\n"
    "Row1=000000000200020002000300\r\n"
    "Row2=020001000000000000000000\r\n"
    "Row3=020002000000000000000000\r\n"
    "Row4=020001000000000000000000\r\n";

const TConversionCase conversionCases[] = {
    {"only the magic", Ejp({}), "Done.", PuzzleText(0, 0, 0, 0, {})},
    {"two columns, three rows",
     Ejp({0x01, 0x02, 0xFF, 0x03, 0xFE, 0x01, 0xFF, 0x02, 0xFF, 0x01, 0xFE}), "Done.",
     twoColumnPuzzle},
    {"rows are right-aligned, clue 12 in hex", Ejp({0x0C, 0xFE, 0x01, 0x02, 0xFF, 0x03, 0xFE}),
     "Done.",
     PuzzleText(3, 3, 1, 2,
                {"000000000000000002000c00", "020001000200020000000000",
                 "010000000200030000000000"})},
    {"0xFF before 0xFE adds an empty line", Ejp({0x05, 0xFF, 0xFE, 0x01, 0xFE}), "Done.",
     PuzzleText(2, 3, 1, 1, {"000000000200050001000000", "020001000000000000000000"})},
    {"end of file inside the column block", Ejp({0x01, 0xFF, 0x02}), "Done.",
     PuzzleText(1, 1, 1, 0, {"02000100"})},
    {"end of file inside the row block", Ejp({0x01, 0xFE, 0x02, 0xFF, 0x03}), "Done.",
     PuzzleText(2, 2, 1, 1, {"0000000002000100", "0200020000000000"})},
    {"clues 0 and 253, bytes after the row block ignored",
     Ejp({0x00, 0xFE, 0xFD, 0xFE, 0x01, 0x02, 0xFF}), "Done.",
     PuzzleText(2, 2, 1, 1, {"0000000002000000", "0200fd0000000000"})},
    {"empty file", "", "fread() error: +", std::nullopt},
    {"three bytes", "EJP", "fread() error: +", std::nullopt},
    {"wrong magic", "EJP1\x01\xfe\x01\xfe", "Invalid format!", std::nullopt},
    {"lower-case magic", "ejp0\x01\xfe\x01\xfe", "Invalid format!", std::nullopt},
};

TEST(Conversion, ReportAndPuzzleFileForEachInput) {
    for (const TConversionCase& c : conversionCases) {
        SCOPED_TRACE(c.what);
        TScratchDir dir;
        WriteBytes(dir / "in.ejp", c.input);
        const TRunResult run = RunGdrconv(dir.Path(), {"*.ejp"});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(HasShape(run.report, "File in.ejp: " + c.reportShape + "\n")) << run.report;
        EXPECT_EQ(ReadBytes(dir / "in.gdr"), c.puzzle);
    }
}

}  // namespace
