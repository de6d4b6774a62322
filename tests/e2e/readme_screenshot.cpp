// gridora_screenshot: the picture of a game in progress for the README. Starts gridora from
// its build directory in a program directory of its own under a private Xvfb, plays the first
// rows of the heart sample with the mouse and writes the window as a PNG.
//   gridora_screenshot BIN_DIR SAMPLE_PUZZLES_DIR OUTPUT.png
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/cell_finder.h"
#include "tests/e2e/x_session.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kPlayed{".#.#.", "#####", "#####"};  // the heart's first rows
const e2e::Rect kPlace{0, 0, 240, 226};  // just room for the menu bar and the puzzle

int Fail(const std::string& why) {
    std::fprintf(stderr, "gridora_screenshot: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: gridora_screenshot BIN_DIR SAMPLE_PUZZLES_DIR OUTPUT.png");
    if (const std::string missing = e2e::XSession::MissingTools(); !missing.empty()) return Fail(missing);
    e2e::XSession x;
    if (!x.Ok()) return Fail("Xvfb did not start");

    std::string pattern = (fs::temp_directory_path() / "gridora-shot-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return Fail("no temporary directory");
    const fs::path dir = pattern;
    std::error_code error;
    fs::copy_file(fs::path(argv[1]) / "gridora", dir / "gridora", error);
    if (!error) fs::copy(fs::path(argv[1]) / "language", dir / "language", fs::copy_options::recursive, error);
    if (!error) fs::copy_file(fs::path(argv[2]) / "heart.gdr", dir / "heart.gdr", error);
    if (error) return Fail(error.message());
    std::ofstream(dir / "gridora.ini") << "[Settings]\nx=" << kPlace.x
                                       << "\ny=" << e2e::XSession::kScreenHeight - kPlace.y - kPlace.height
                                       << "\ncx=" << kPlace.width << "\ncy=" << kPlace.height << "\n";

    e2e::Launch launch{(dir / "gridora").string(), {"heart.gdr"}, dir.string(), (dir / "gridora.log").string(),
                       {"HOME=" + dir.string()}, {}};
    const pid_t gridora = x.Start(launch);
    int status = 0;
    const std::string window = x.FindWindow("^Gridora .*heart");
    const auto place = window.empty() ? std::nullopt : x.Geometry(window);
    if (!place) {
        status = Fail("no main window; see " + launch.log);
    } else {
        x.MoveAway();
        const e2e::CellLattice cells = e2e::FindCells(x.SettledScreen(), *place, e2e::PaletteRgb(15));
        if (cells.ys.size() != 5 || cells.xs.size() != 5) {
            status = Fail("the heart's cells are not on the screen");
        } else {
            for (int r = 0; r < static_cast<int>(kPlayed.size()); ++r)
                for (int c = 0; c < 5; ++c) x.Click(cells.Centre(r, c), kPlayed[r][c] == '#' ? 1 : 3);
            x.MoveAway();
            if (!x.SettledScreen().Crop(*place).WritePng(argv[3])) status = Fail(std::string("cannot write ") + argv[3]);
        }
    }
    e2e::XSession::Kill(gridora);
    fs::remove_all(dir, error);
    return status;
}
