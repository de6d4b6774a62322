// Cell actions carried out: the cell in the model, the picture and the window, the undo stack
// with its menu items, undo sending the colour command, clue circles, drags, and checkpoints
// sending one undo command per move.
#include <algorithm>

#include "tests/view/view_fixture.h"

namespace {

class CellActionTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        OpenWindow(400, 300);
        BuildPuzzle(*cells.puzzle, 6, 7, 2, 2, {15, 0, 7, 2});  // four colours: no toggle
        cells.puzzle->SetNumber(0, 3, 2);
        cells.puzzle->SetColour(0, 3, 7);
        cells.puzzle->isModified = 0;
        ShowPuzzle();
    }
    void Paint(const TCellPos& pos, std::int16_t colourPos) {
        cells.curColour = colourPos;
        Click(pos);
    }
    bool Enabled(USHORT id) const {
        return (pmtest::MenuItemAttributes(viewHost.hwndMenu, id) & MIA_DISABLED) == 0;
    }
    ULONG ShownInterior(const TCellPos& pos) const {
        const POINTL corner = cells.CellToWindow(pos);
        return WindowPel(corner.x + 1, corner.y + 1);
    }
    long Sent(USHORT id) const {
        return std::count(Record().commands.begin(), Record().commands.end(), id);
    }
    std::vector<USHORT> CheckpointItems() const {
        MENUITEM item{};
        WinSendMsg(viewHost.hwndMenu, MM_QUERYITEM, MPFROM2SHORT(230, TRUE), MPFROMP(&item));
        return pmtest::MenuItemIds(item.hwndSubMenu);
    }
};

TEST_F(CellActionTest, AMoveChangesTheCellEverywhereAndCanBeUndone) {
    EXPECT_FALSE(Enabled(121));
    Paint(TCellPos(3, 4), 2);
    EXPECT_EQ(cells.puzzle->GetColour(3, 4), 7);
    EXPECT_EQ(ShownInterior(TCellPos(3, 4)), Rgb(CLR_NEUTRAL));
    EXPECT_EQ(cells.history.MoveCount(), 1);
    EXPECT_TRUE(Enabled(121));
    EXPECT_TRUE(Enabled(230));
    EXPECT_EQ(cells.puzzle->isModified, 1);
    // The same colour again records nothing.
    Paint(TCellPos(3, 4), 2);
    EXPECT_EQ(cells.history.MoveCount(), 1);

    Paint(TCellPos(3, 4), 3);  // red
    EXPECT_EQ(ShownInterior(TCellPos(3, 4)), Rgb(CLR_RED));
    Record().commands.clear();
    Command(121);
    // The restored colour became current through the colour command.
    EXPECT_EQ(Record().commands, (std::vector<USHORT>{121, 212}));
    EXPECT_EQ(cells.curColour, 2);
    EXPECT_EQ(ShownInterior(TCellPos(3, 4)), Rgb(CLR_NEUTRAL));
    Command(121);
    EXPECT_EQ(cells.puzzle->GetColour(3, 4), 15);
    EXPECT_EQ(cells.puzzle->isModified, 0);
    EXPECT_FALSE(Enabled(121));
    EXPECT_FALSE(Enabled(230));
}

TEST_F(CellActionTest, ClueNumbersAreCircledAndUncircledInPlay) {
    const TCellPos clue(0, 3);
    Click(clue);
    EXPECT_EQ(cells.puzzle->GetMark(0, 3), 1);
    EXPECT_EQ(cells.puzzle->GetColour(0, 3), 7);  // the clue's colour never changes in play
    const POINTL corner = cells.CellToWindow(clue);
    const LONG r = cells.cellPixels / 2 - 1;
    // The circle is inverted over the black cell.
    EXPECT_EQ(WindowPel(corner.x + 1 + 2 * r, corner.y + r + 1), Rgb(CLR_BACKGROUND));
    Click(clue);
    EXPECT_EQ(cells.puzzle->GetMark(0, 3), 0);
    EXPECT_EQ(WindowPel(corner.x + 1 + 2 * r, corner.y + r + 1), Rgb(CLR_NEUTRAL));
    Command(121);
    EXPECT_EQ(cells.puzzle->GetMark(0, 3), 1);
    EXPECT_EQ(WindowPel(corner.x + 1 + 2 * r, corner.y + r + 1), Rgb(CLR_BACKGROUND));
    EXPECT_EQ(cells.history.MoveCount(), 1);
}

TEST_F(CellActionTest, ADragPaintsUntilItLeavesItsArea) {
    cells.curColour = 2;
    const POINTL a = cells.CellToWindow(TCellPos(2, 2)), b = cells.CellToWindow(TCellPos(2, 4));
    const POINTL clue = cells.CellToWindow(TCellPos(1, 4)), back = cells.CellToWindow(TCellPos(3, 4));
    pmtest::Mouse(client, WM_MOUSEMOVE, a.x + 2, a.y + 2);
    pmtest::Mouse(client, WM_BUTTON1DOWN, a.x + 2, a.y + 2);
    pmtest::Mouse(client, WM_MOUSEMOVE, b.x + 2, b.y + 2);
    pmtest::Mouse(client, WM_MOUSEMOVE, clue.x + 2, clue.y + 2);
    pmtest::Mouse(client, WM_MOUSEMOVE, back.x + 2, back.y + 2);
    pmtest::Mouse(client, WM_BUTTON1UP, back.x + 2, back.y + 2);
    pmtest::Pump();
    EXPECT_EQ(cells.puzzle->GetColour(2, 2), 7);
    EXPECT_EQ(cells.puzzle->GetColour(2, 4), 7);
    EXPECT_EQ(cells.puzzle->GetColour(3, 4), 15);  // the drag ended in the clues
    EXPECT_EQ(cells.history.MoveCount(), 2);
}

TEST_F(CellActionTest, ReturningToACheckpointSendsOneUndoPerMoveAndConsumesIt) {
    for (std::int16_t c = 2; c < 5; ++c) Paint(TCellPos(2, c), 2);
    Command(122);
    Paint(TCellPos(3, 2), 2);
    Command(122);
    Paint(TCellPos(3, 3), 2);
    EXPECT_EQ(CheckpointItems(), (std::vector<USHORT>{230, 231}));
    Record().commands.clear();
    Command(230);
    EXPECT_EQ(Sent(121), 2);
    EXPECT_EQ(cells.history.MoveCount(), 3);
    EXPECT_TRUE(CheckpointItems().empty());
    EXPECT_EQ(cells.puzzle->GetColour(3, 2), 15);
    EXPECT_EQ(cells.puzzle->GetColour(2, 4), 7);
}

}  // namespace

namespace {

TEST_F(CellActionTest, EditModeIsRefusedWhileMovesAreUnsavedAndAllowedAfterUndoingThem) {
    const auto checked = [] { return (pmtest::MenuItemAttributes(viewHost.hwndMenu, 130) & MIA_CHECKED) != 0; };
    cells.SetEditMode(1);
    EXPECT_EQ(cells.editMode, 1);
    EXPECT_TRUE(checked());
    Paint(TCellPos(3, 4), 2);
    cells.SetEditMode(0);
    EXPECT_EQ(Record().errors, std::vector<ULONG>{32});
    EXPECT_EQ(cells.editMode, 1);
    EXPECT_TRUE(checked());
    Command(121);
    cells.SetEditMode(0);
    EXPECT_EQ(cells.editMode, 0);
    EXPECT_FALSE(checked());
    Paint(TCellPos(3, 4), 2);
    cells.SetEditMode(1);
    EXPECT_EQ(cells.editMode, 0);
    EXPECT_EQ(Record().errors, (std::vector<ULONG>{32, 32}));
}

}  // namespace

namespace {

TEST_F(CellActionTest, ClearingTheHistoryKeepsTheItemThatHoldsTheCheckpoints) {
    Paint(TCellPos(2, 2), 2);
    Command(122);  // the first checkpoint takes id 230, as its holder has
    Command(122);
    ASSERT_EQ(CheckpointItems(), (std::vector<USHORT>{230, 231}));
    cells.ClearHistory();
    EXPECT_EQ(cells.history.MoveCount(), 0);
    EXPECT_NE(pmtest::MenuItemAttributes(viewHost.hwndMenu, 230), -1);
    EXPECT_TRUE(CheckpointItems().empty());
}

}  // namespace
