// Hint and Check puzzle: a game played to its end by hints alone, each an ordinary move, and
// the verdict on an author's clues with the differing cells marked.
#include <gtest/gtest.h>

#include "shell/messages.h"
#include "tests/shell/program_fixture.h"

namespace {

class SolverCommandsTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Start();
    }
    static std::vector<pmtest::Shown> Boxes() { return Shown(pmtest::Modal::MessageBox); }
};

TEST_F(SolverCommandsTest, HintsPlayTheGameToTheSolvedNotice) {
    const std::vector<std::string> picture = {"#..#", "####", ".##.", "#..#"};
    OpenPicture(picture);
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_OK);
    for (int i = 0; i < 16; ++i) {
        pmtest::Key(hwndClient, 0, 0, VK_F2);  // the accelerator of command 151
        pmtest::Pump();
        EXPECT_EQ(cellsWnd.history.MoveCount(), i + 1) << "one move per hint";
        EXPECT_FALSE(pmtest::WindowText(hwndStatus).empty()) << "the status line says why";
    }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(ColourPos(Grid(r, c)), picture[r][c] == '#' ? 2 : 1) << r << "," << c;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, Text(IDS_SOLVED_CAPTION));
    // Nothing is left to decide.
    Command(CMD_HINT);
    EXPECT_EQ(cellsWnd.history.MoveCount(), 16);
    EXPECT_EQ(pmtest::WindowText(hwndStatus), "Every cell is decided");
    // A hint is a move like any other.
    Command(CMD_UNDO);
    EXPECT_EQ(cellsWnd.history.MoveCount(), 15);
}

TEST_F(SolverCommandsTest, HintNamesTheLineThatCannotBeCompleted) {
    OpenPicture({"##", ".."});
    Click(Grid(1, 0));  // ink where the clues leave none
    Command(CMD_HINT);
    EXPECT_EQ(cellsWnd.history.MoveCount(), 1) << "no cell placed";
    EXPECT_NE(pmtest::WindowText(hwndStatus).find("cannot be completed"), std::string::npos)
        << pmtest::WindowText(hwndStatus);
}

TEST_F(SolverCommandsTest, CheckOnlyInEditModeHintOnlyInPlay) {
    OpenPicture({"#.", "##"});
    Command(CMD_CHECK_PUZZLE);
    EXPECT_TRUE(Boxes().empty()) << "no check while playing";
    Command(CMD_EDIT_MODE);
    ASSERT_EQ(cellsWnd.editMode, 1);
    Command(CMD_HINT);
    EXPECT_EQ(cellsWnd.history.MoveCount(), 0) << "no hint while editing";
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_OK);
    Command(CMD_CHECK_PUZZLE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Check puzzle: unique (line logic)");
    EXPECT_EQ(Boxes()[0].style, kNoticeStyle);
}

// The two diagonals fit the same clues: every cell differs, and each is marked in red.
TEST_F(SolverCommandsTest, CheckMarksWhereTwoSolutionsDiffer) {
    OpenPicture({"#.", ".#"});
    Command(CMD_EDIT_MODE);
    pmtest::Answer(pmtest::Modal::MessageBox, MBID_OK);
    Command(CMD_CHECK_PUZZLE);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Check puzzle: several solutions (4 cells differ)");
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c) {
            const POINTL corner = cellsWnd.CellToWindow(Grid(r, c));
            EXPECT_EQ(pmtest::Pixel(hwndClient, corner.x + 1, corner.y + 2), 0xFF0000u) << r << "," << c;
        }
}

}  // namespace
