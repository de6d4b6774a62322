// A clue file of the foreign EJP0 format converted with gdrconv and played in the game: the
// solved notice shows that every clue arrived where it belongs.
#include <filesystem>
#include <fstream>

#include "tests/e2e/gridora_fixture.h"

namespace e2e {
namespace {

const std::vector<std::string> kPicture{"##..", ".##.", "..##", "#..#"};

// "EJP0", the column block and the row block; 0xFF ends a line, 0xFE the block.
std::string EjpOf(const std::vector<std::string>& picture) {
    auto runs = [](const std::string& line) {
        std::string clues;
        int run = 0;
        for (char c : line + ".") {
            if (c == '#') ++run;
            else if (run > 0) clues += static_cast<char>(run), run = 0;
        }
        return clues;
    };
    std::vector<std::string> cols(picture[0].size());
    for (const std::string& row : picture)
        for (std::size_t c = 0; c < row.size(); ++c) cols[c] += row[c];
    std::string bytes = "EJP0";
    const std::vector<std::string>* blocks[] = {&cols, &picture};
    for (const auto* lines : blocks)
        for (std::size_t i = 0; i < lines->size(); ++i)
            bytes += runs((*lines)[i]) + static_cast<char>(i + 1 == lines->size() ? 0xFE : 0xFF);
    return bytes;
}

TEST_F(GridoraTest, ConvertedPuzzleOpensAndPlays) {
    std::filesystem::create_directories(Path("clues"));
    std::ofstream(Path("clues/diagonal.ejp"), std::ios::binary) << EjpOf(kPicture);
    const RunResult conversion = x->Run(BinDir() + "/gdrconv", {Path("clues") + "/*.ejp"});
    ASSERT_EQ(conversion.status, 0) << conversion.output;
    const std::string converted = Path("clues/diagonal.gdr");
    ASSERT_EQ(SectionColours(Read(converted), "Grid").size(), 2u + kPicture.size()) << conversion.output;

    WriteSettings({0, 0, 480, 360});
    const pid_t gridora = StartGridora({converted});
    const std::string window = x->FindWindow("^Gridora " + converted + ": \\(4x4x2\\)$");
    ASSERT_FALSE(window.empty()) << "the converted puzzle did not open";
    const CellLattice cells = FindCells(Settled(), *x->Geometry(window), kUndecided);
    ASSERT_EQ(cells.ys.size(), kPicture.size());
    ASSERT_EQ(cells.xs.size(), kPicture[0].size());
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) x->Click(cells.Centre(r, c), kPicture[r][c] == '#' ? 1 : 3);
    EXPECT_TRUE(Answer("^Solved$", "Return")) << "the converted clues do not describe the picture";
    const Screenshot shot = Settled();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(shot.At(cells.Centre(r, c)), PaletteRgb(kPicture[r][c] == '#' ? 7 : 0));
    x->Key("ctrl+q", window);
    EXPECT_TRUE(Answer("^Gridora$", "y"));
    EXPECT_EQ(WaitExit(gridora), 0);
}

}  // namespace
}  // namespace e2e
