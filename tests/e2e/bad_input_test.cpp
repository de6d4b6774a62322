// Bad input and faults: a file that is no puzzle, and a save that the file system refuses. The
// texts of the two messages carry a marker, so the screen tells them from every other text.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/e2e/gridora_fixture.h"

namespace e2e {
namespace {

constexpr int kUnreadable = 23;   // "... cannot be read as a puzzle file."
constexpr int kSaveFailed = 145;  // "The puzzle could not be saved."

TEST_F(GridoraTest, FileThatIsNoPuzzleIsReportedAndTheProgramStaysUp) {
    MarkString(kUnreadable);
    std::ofstream(Path("notes.gdr")) << "Shopping: eggs, milk\n[Main]\nrows=banana\n";
    WriteSettings({0, 0, 480, 360});
    const pid_t gridora = StartGridora({Path("notes.gdr")});

    ASSERT_TRUE(AnswerMarked("^Error$", "Return")) << "no error box with the text of the unreadable file";
    EXPECT_TRUE(x->WaitNoWindow("^Error$")) << "a further error box";

    const std::string window = x->FindWindow("^Gridora$");
    EXPECT_FALSE(window.empty()) << "no main window without a puzzle";
    EXPECT_TRUE(Running(gridora));
    x->Key("ctrl+q", window);
    EXPECT_EQ(WaitExit(gridora), 0);
}

TEST_F(GridoraTest, SaveIntoReadOnlyDirectoryFailsAndKeepsTheFile) {
    MarkString(kSaveFailed);
    const std::string file = CopyIn(SAMPLE_PUZZLES "/heart.gdr", "games/heart.gdr");
    const std::string original = Read(file);
    RunUnprivileged();
    WriteSettings({0, 0, 480, 360});
    const pid_t gridora = StartGridora({file});
    const std::string window = x->FindWindow("^Gridora .*heart.gdr");
    ASSERT_FALSE(window.empty());
    const auto place = x->Geometry(window);
    const CellLattice cells = FindCells(Settled(), *place, kUndecided);
    ASSERT_EQ(cells.xs.size(), 5u);
    x->Click(cells.Centre(0, 0));

    ASSERT_EQ(::chmod(Path("games").c_str(), 0555), 0);
    x->Key("ctrl+s", window);
    // The reason of the file layer may come first, in a box of its own.
    ASSERT_TRUE(AnswerMarked("^Error$", "Return")) << "no error box saying the puzzle was not saved";
    ASSERT_TRUE(x->WaitNoWindow("^Error$")) << "a further error box";
    // The status line sits at the bottom of the window, below the puzzle.
    const Rect bottom{place->x, place->y + place->height * 2 / 3, place->width, place->height / 3};
    EXPECT_TRUE(ShowsMarker(Settled(), bottom)) << "the status line shows another text";

    EXPECT_EQ(Read(file), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("games")), {}), 1) << "a file was left behind";
    x->Key("ctrl+q", window);
    EXPECT_TRUE(Answer("^Gridora$", "y"));
    EXPECT_EQ(WaitExit(gridora), 0);
}

}  // namespace
}  // namespace e2e
