// Line signs and the completion notice: posted once when the last line becomes solved, once
// after opening a solved game, never without sign strips, for lettered puzzles or in edit mode.
#include "tests/view/view_fixture.h"

namespace {

// A 2 x 2 grid whose clues are row 2, row 1, column 2, column 1: inked except cell (2, 2).
class LineSignsTest : public ViewTest {
protected:
    void Build() {
        BuildPuzzle(*cells.puzzle, 3, 3, 1, 1);
        for (const TCellPos clue : {TCellPos(1, 0), TCellPos(0, 1)}) cells.puzzle->SetNumber(clue.row, clue.col, 2);
        for (const TCellPos clue : {TCellPos(2, 0), TCellPos(0, 2)}) cells.puzzle->SetNumber(clue.row, clue.col, 1);
        for (const TCellPos clue : {TCellPos(1, 0), TCellPos(0, 1), TCellPos(2, 0), TCellPos(0, 2)})
            cells.puzzle->SetColour(clue.row, clue.col, 7);
        cells.puzzle->isModified = 0;
    }
    // Paints a cell with the colour at position colourPos of the table.
    void Set(std::int16_t r, std::int16_t c, std::int16_t colourPos) {
        cells.curColour = colourPos;
        Click(TCellPos(r, c));
    }
    void Solve() {
        Set(1, 1, 2);
        Set(1, 2, 2);
        Set(2, 1, 2);
        Set(2, 2, 1);
    }
    ULONG RowSign(std::int16_t r) const {
        return WindowPel(0, cells.CellToWindow(TCellPos(r, 1)).y + 2);
    }
};

struct NoticeCase {
    std::int32_t signSize;
    std::int16_t cwType;
    int editMode;
    int notices;
};

TEST_F(LineSignsTest, TheLastSolvedLinePostsTheNoticeOnlyWhereLinesAreMatched) {
    const NoticeCase cases[] = {{3, 0, 0, 1}, {0, 0, 0, 0}, {3, 1, 0, 0}, {3, 0, 1, 0}};
    settings.defAction = 0;
    OpenWindow(300, 200);
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "signSize " << c.signSize << " cwType " << c.cwType << " edit "
                                          << c.editMode);
        settings.signSize = c.signSize;
        Record().solvedNotices = 0;
        Build();
        cells.puzzle->cwType = c.cwType;
        ShowPuzzle();
        cells.SetEditMode(c.editMode);
        Solve();
        EXPECT_EQ(Record().solvedNotices, c.notices);
    }
}

TEST_F(LineSignsTest, SignsFollowEachMoveAndANewSolutionNotifiesAgain) {
    settings.signSize = 3;
    settings.defAction = 0;
    OpenWindow(300, 200);
    Build();
    ShowPuzzle();
    EXPECT_EQ(RowSign(1), Rgb(CLR_BACKGROUND));
    Set(1, 1, 2);
    Set(1, 2, 1);  // decided, but one run of one
    EXPECT_EQ(RowSign(1), Rgb(CLR_RED));
    EXPECT_EQ(PicturePel(1, cells.bitmapSize.cy - 3 - 1 - 1 * cells.cellPixels - 2), Rgb(CLR_RED));
    Set(1, 2, 2);
    EXPECT_EQ(RowSign(1), Rgb(CLR_GREEN));
    Set(2, 1, 2);
    Set(2, 2, 1);
    EXPECT_EQ(Record().solvedNotices, 1);
    Set(2, 2, 0);  // undecided again: the row's sign goes
    EXPECT_EQ(RowSign(2), Rgb(CLR_BACKGROUND));
    Set(2, 2, 1);
    EXPECT_EQ(Record().solvedNotices, 2);
}

TEST_F(LineSignsTest, ASolvedGameNotifiesOnceWhenOpenedAndNotAfterAFontChange) {
    settings.signSize = 3;
    OpenWindow(300, 200);
    Build();
    for (const TCellPos ink : {TCellPos(1, 1), TCellPos(1, 2), TCellPos(2, 1)}) cells.puzzle->SetColour(ink.row, ink.col, 7);
    cells.puzzle->SetColour(2, 2, 0);
    ShowPuzzle();
    EXPECT_EQ(Record().solvedNotices, 1);
    // A new font: the picture is rebuilt keeping the statuses, and the signs come back.
    cells.cellPixels += 3;
    ASSERT_TRUE(cells.RedrawAll(client, true));
    pmtest::Pump();
    EXPECT_EQ(Record().solvedNotices, 1);
    EXPECT_EQ(PicturePel(0, 1), Rgb(CLR_GREEN));
}

}  // namespace
