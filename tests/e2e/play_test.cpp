// Playing a puzzle to the solved notice with clicks, drags and an undo, saving the game, and
// continuing it in a new run of the program.
#include <map>
#include <thread>

#include "tests/e2e/gridora_fixture.h"

namespace e2e {
namespace {

struct Cell {
    int row, col;
};

// A drag along a straight line of cells: pressed on the first, painting what that press chose.
struct Stroke {
    char paint;
    Cell from, to;

    std::vector<Cell> Cells() const {
        std::vector<Cell> cells{from};
        while (cells.back().row != to.row || cells.back().col != to.col) {
            const Cell& last = cells.back();
            cells.push_back({last.row + (to.row > last.row) - (to.row < last.row),
                             last.col + (to.col > last.col) - (to.col < last.col)});
        }
        return cells;
    }
};

struct Paint {
    int position;  // in the puzzle's colour table
    int palette;   // what the screen shows
};

struct GameCase {
    const char* name;
    std::string file;
    bool toggle;  // black and white: the buttons choose; otherwise Alt+digit chooses the colour
    std::vector<std::string> picture;
    std::map<char, Paint> paints;
    std::vector<Stroke> drags;
    Cell undone;      // gets wrongPaint first, which is undone
    char wrongPaint;
};

const Rect kPlace{0, 0, 480, 360};

class PlayTest : public GridoraTest, public ::testing::WithParamInterface<GameCase> {
protected:
    // The main window, once it shows a puzzle.
    std::string Window() const { return x->FindWindow("^Gridora .*: \\("); }

    // One press of a cell with what paint needs: a button in toggle mode, the colour key first otherwise.
    void Press(const std::string& window, const std::vector<Cell>& path, char paint, const CellLattice& cells) const {
        const GameCase& game = GetParam();
        int button = 1;
        if (game.toggle)
            button = game.paints.at(paint).position == 1 ? 3 : 1;  // X's button 3 is the platform's button 2
        else
            x->Key("alt+" + std::to_string((game.paints.at(paint).position + 1) % 10), window);
        if (path.size() == 1) return x->Click(cells.Centre(path[0].row, path[0].col), button);
        std::vector<Point> points;
        for (const Cell& c : path) points.push_back(cells.Centre(c.row, c.col));
        x->Drag(points, button);
    }

    // Every cell shows the colour of the picture.
    void ExpectPicture(const Screenshot& shot, const CellLattice& cells) const {
        const GameCase& game = GetParam();
        for (int r = 0; r < static_cast<int>(game.picture.size()); ++r)
            for (int c = 0; c < static_cast<int>(game.picture[r].size()); ++c)
                EXPECT_EQ(shot.At(cells.Centre(r, c)), PaletteRgb(game.paints.at(game.picture[r][c]).palette))
                    << "cell " << r << ", " << c;
    }
};

TEST_P(PlayTest, SolvedSavedAndContinued) {
    const GameCase& game = GetParam();
    const std::string file = CopyIn(game.file, "game.gdr");
    const std::string original = Read(file);
    WriteSettings(kPlace);

    const pid_t first = StartGridora({file});
    const std::string window = Window();
    ASSERT_FALSE(window.empty()) << "no main window with the puzzle";
    const auto place = x->Geometry(window);
    ASSERT_TRUE(place.has_value());
    const CellLattice cells = FindCells(Settled(), *place, kUndecided);
    ASSERT_EQ(cells.ys.size(), game.picture.size()) << "grid rows on the screen";
    ASSERT_EQ(cells.xs.size(), game.picture[0].size()) << "grid columns on the screen";

    // A wrong move, seen on the screen, and its undo.
    Press(window, {game.undone}, game.wrongPaint, cells);
    EXPECT_EQ(Settled().At(cells.Centre(game.undone.row, game.undone.col)),
              PaletteRgb(game.paints.at(game.wrongPaint).palette));
    x->Key("ctrl+z", window);
    EXPECT_EQ(Settled().At(cells.Centre(game.undone.row, game.undone.col)), kUndecided) << "the undone cell";

    std::vector<std::vector<bool>> done(game.picture.size(), std::vector<bool>(game.picture[0].size()));
    for (const Stroke& stroke : game.drags) {
        Press(window, stroke.Cells(), stroke.paint, cells);
        for (const Cell& c : stroke.Cells()) done[c.row][c.col] = true;
    }
    for (int r = 0; r < static_cast<int>(game.picture.size()); ++r)
        for (int c = 0; c < static_cast<int>(game.picture[r].size()); ++c)
            if (!done[r][c]) Press(window, {{r, c}}, game.picture[r][c], cells);

    ASSERT_TRUE(Answer("^Solved$", "Return")) << "no solved notice";
    ExpectPicture(Settled(), cells);

    x->Key("ctrl+s", window);
    for (int i = 0; i < 50 && SectionColours(Read(file), "Result").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    x->Key("ctrl+q", window);
    ASSERT_EQ(WaitExit(first), 0) << "Ctrl+Q did not end the program";

    // The game as played; the puzzle's own section as it was.
    const std::string saved = Read(file);
    EXPECT_EQ(SectionColours(saved, "Grid"), SectionColours(original, "Grid"));
    const auto result = SectionColours(saved, "Result");
    const auto grid = SectionColours(original, "Grid");
    ASSERT_EQ(result.size(), grid.size()) << saved;
    const std::size_t fixedRows = grid.size() - game.picture.size();
    const std::size_t fixedCols = grid[0].size() - game.picture[0].size();
    for (std::size_t r = 0; r < game.picture.size(); ++r)
        for (std::size_t c = 0; c < game.picture[r].size(); ++c)
            EXPECT_EQ(result[fixedRows + r].at(fixedCols + c), game.paints.at(game.picture[r][c]).position)
                << "saved cell " << r << ", " << c;

    // Continued: the same place, the game as saved, and the notice of a solved game.
    const pid_t second = StartGridora({file});
    const std::string again = Window();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(x->Geometry(again), place) << "the window moved, so the cells did";
    EXPECT_TRUE(Answer("^Solved$", "Return")) << "no notice for the solved game";
    ExpectPicture(Settled(), cells);
    x->Key("ctrl+q", again);
    EXPECT_EQ(WaitExit(second), 0);
}

void PrintTo(const GameCase& game, std::ostream* out) { *out << game.name; }

INSTANTIATE_TEST_SUITE_P(
    Puzzles, PlayTest,
    ::testing::Values(
        GameCase{"heart", SAMPLE_PUZZLES "/heart.gdr", true,
                 {".#.#.", "#####", "#####", ".###.", "..#.."},
                 {{'.', {1, 0}}, {'#', {2, 2}}},
                 {{'#', {1, 0}, {1, 4}}, {'#', {2, 4}, {2, 0}}},
                 {4, 0}, '#'},
        GameCase{"flag", E2E_FIXTURES "/flag.gdr", false,
                 {"rrb", "r.b", "rbb"},
                 {{'.', {1, 0}}, {'r', {2, 2}}, {'b', {3, 1}}},
                 {{'r', {0, 0}, {0, 1}}, {'b', {0, 2}, {2, 2}}},
                 {1, 1}, 'r'}),
    [](const ::testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
