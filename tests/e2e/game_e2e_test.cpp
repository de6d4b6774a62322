// The real program on a real X server: started with a puzzle file, played with the mouse to
// the solved notice, closed with its keys after the question about the unsaved game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>
#include <string>

#include "tests/e2e/x_session.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// 2 x 2 grid, one clue row and one clue column: the diagonal "#." / ".#", clues 1 everywhere.
const char kPuzzle[] =
    "[Main]\r\ncwType=0\r\nrows=3\r\ncols=3\r\nfixedRows=1\r\nfixedCols=1\r\nisSolved=0\r\n"
    "[Colour]\r\nColours=3\r\nColour0=15\r\nColour1=0\r\nColour2=7\r\n"
    "[Grid]\r\nRow0=000000000200010002000100\r\nRow1=020001000000000000000000\r\n"
    "Row2=020001000000000000000000\r\n";

constexpr std::uint32_t kUndecided = 0xC0C0C0;  // palette 15, the puzzle's undecided colour

// The program copied into a directory of its own with the language folder, so that its
// settings file is the test's.
struct Installed {
    Installed() {
        fs::copy_file(GRIDORA_PROGRAM, dir.Path("gridora"));
        fs::copy(LANGUAGE_DIR, dir.Path("language"), fs::copy_options::recursive);
        dir.Write("tiny.gdr", kPuzzle);
        dir.Write("gridora.ini", "[Settings]\r\nx=0\r\ny=0\r\ncx=500\r\ncy=300\r\n");
    }
    TempDir dir;
};

// The first grid cell's interior: squares of undecided pixels in the window (the first short
// run of them whose column runs as far down), of which the grid's have a neighbour one pitch
// away (the tool bar's colour button, as undecided as the cells, has none). The side and the
// one-pixel grid line give the pitch of the cells.
struct Square {
    int x = 0, y = 0, side = 0;
};
std::optional<Square> FindFirstCell(const e2e::Screenshot& screen, const e2e::Rect& window) {
    const auto undecided = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < screen.width && y < screen.height &&
               (screen.At(x, y) & 0xFFFFFF) == kUndecided;
    };
    std::vector<Square> squares;
    for (int y = std::max(window.y, 0); y < std::min(window.y + window.height, screen.height); ++y)
        for (int x = std::max(window.x, 0); x < std::min(window.x + window.width, screen.width); ++x) {
            if (!undecided(x, y) || undecided(x - 1, y) || undecided(x, y - 1)) continue;
            int side = 0, down = 0;
            while (undecided(x + side, y)) ++side;
            while (undecided(x, y + down)) ++down;
            if (side >= 4 && side <= 80 && down == side) squares.push_back(Square{x, y, side});
        }
    for (const Square& s : squares)
        for (const Square& t : squares)
            if ((t.x == s.x + s.side + 1 && t.y == s.y) || (t.x == s.x && t.y == s.y + s.side + 1)) return s;
    return std::nullopt;
}

TEST(GameEndToEnd, PlayedWithTheMouseToTheSolvedNoticeAndClosedWithItsKeys) {
    const std::string missing = e2e::XSession::MissingTools();
    if (!missing.empty()) GTEST_SKIP() << missing;
    e2e::XSession x;
    ASSERT_TRUE(x.Ok()) << "Xvfb did not start";
    Installed program;
    const pid_t pid = x.Start(program.dir.Path("gridora"), {"tiny.gdr"}, program.dir.Root(),
                              program.dir.Path("run.log"));
    const auto windows = x.FindWindows("^Gridora .*tiny\\.gdr");
    ASSERT_FALSE(windows.empty()) << "the title names the puzzle; log:\n" << TempDir::Read(program.dir.Path("run.log"));
    const auto frame = x.Geometry(windows.front());
    ASSERT_TRUE(frame.has_value());
    const auto cell = FindFirstCell(x.SettledScreen(), *frame);
    ASSERT_TRUE(cell.has_value()) << "the puzzle's undecided cells are shown";
    const int pitch = cell->side + 1;
    const auto centre = [&](int row, int col) {
        return std::pair<int, int>{cell->x + col * pitch + cell->side / 2, cell->y + row * pitch + cell->side / 2};
    };
    // Button 1 inks, button 2 (the right one) marks empty: the two-button toggle.
    for (const auto& [row, col, button] : {std::tuple{0, 0, 1}, std::tuple{1, 1, 1}, std::tuple{0, 1, 3},
                                           std::tuple{1, 0, 3}}) {
        const auto [cx, cy] = centre(row, col);
        x.Click(cx, cy, button);
    }
    ASSERT_FALSE(x.FindWindows("^Solved$").empty()) << "the solved notice";
    const auto [inkX, inkY] = centre(0, 0);
    EXPECT_EQ(x.Screen().At(inkX, inkY) & 0xFFFFFF, 0x000000u) << "an inked cell is black";
    x.Key("Return");
    x.Key("ctrl+q", windows.front());
    // The unsaved game: the question's default answer, Yes, discards it.
    x.SettledScreen();
    x.Key("Return");
    EXPECT_EQ(e2e::XSession::Wait(pid, std::chrono::seconds(15)), std::optional<int>(0))
        << "its output:\n" << TempDir::Read(program.dir.Path("run.log"));
    const std::string ini = TempDir::Read(program.dir.Path("gridora.ini"));
    EXPECT_NE(ini.find("language=english"), std::string::npos) << "the settings were written:\n" << ini;
}

}  // namespace
