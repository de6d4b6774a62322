// Quitting with unsaved changes: the question, No keeps the window, Yes quits, and the settings
// file then holds where the window was.
#include "tests/e2e/gridora_fixture.h"

namespace e2e {
namespace {

TEST_F(GridoraTest, QuitAsksAboutChangesAndKeepsThePlace) {
    const std::string file = CopyIn(SAMPLE_PUZZLES "/heart.gdr", "heart.gdr");
    const std::string original = Read(file);
    WriteSettings({0, 0, 480, 360});
    const pid_t gridora = StartGridora({file});
    const std::string window = x->FindWindow("^Gridora .*heart.gdr");
    ASSERT_FALSE(window.empty());
    const CellLattice cells = FindCells(Settled(), *x->Geometry(window), kUndecided);
    ASSERT_EQ(cells.xs.size(), 5u);
    x->Click(cells.Centre(0, 0));

    // Somewhere else than the settings said, so that the file can only have it from the window.
    const Rect moved{60, 40, 520, 400};
    x->WindowMove(window, {moved.x, moved.y});
    x->WindowSize(window, moved.width, moved.height);
    ASSERT_EQ(x->Geometry(window), moved);

    x->Key("ctrl+q", window);
    ASSERT_TRUE(Answer("^Gridora$", "n")) << "no question about the unsaved move";
    EXPECT_TRUE(Running(gridora)) << "No ended the program";
    EXPECT_EQ(MainWindow(), window);

    x->Key("ctrl+q", window);
    ASSERT_TRUE(Answer("^Gridora$", "y")) << "no question the second time";
    ASSERT_EQ(WaitExit(gridora), 0) << "Yes did not end the program";
    EXPECT_EQ(Read(file), original) << "the discarded move was saved";

    const std::string ini = Read(Path("gridora.ini"));
    const int y = XSession::kScreenHeight - moved.y - moved.height;  // counted from the bottom
    EXPECT_EQ(IniValue(ini, "Settings", "x"), std::to_string(moved.x)) << ini;
    EXPECT_EQ(IniValue(ini, "Settings", "y"), std::to_string(y)) << ini;
    EXPECT_EQ(IniValue(ini, "Settings", "cx"), std::to_string(moved.width)) << ini;
    EXPECT_EQ(IniValue(ini, "Settings", "cy"), std::to_string(moved.height)) << ini;
}

}  // namespace
}  // namespace e2e
