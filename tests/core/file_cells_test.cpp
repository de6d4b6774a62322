// Tests of the turn of a file's cell words into the game's, for every colour position and table
// size, in rows of any length (the wide path takes eight cells at a time).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/file_cells.h"

namespace {

TEST(FileCells, EveryPositionOfEveryTableSize) {
    std::int16_t colours[256];
    for (int pos = 0; pos < 256; ++pos) colours[pos] = static_cast<std::int16_t>((pos * 7 + 3) % 16);
    for (const std::int16_t count : {2, 3, 15, 16, 17, 255}) {
        SCOPED_TRACE(count);
        const TFileCells fileCells(colours, count);
        std::vector<TCell> cells;
        for (std::uint32_t pos = 0; pos < 256; ++pos)
            for (const std::uint32_t upper : {0x00000000u, 0xFFFFFF00u, 0x8001A500u, 0x7F00FF00u})
                cells.push_back(upper | pos);
        cells.resize(cells.size() - 3);  // a tail that is no whole group
        std::vector<TCell> game = cells;
        fileCells.ToGameCells(game.data(), game.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::uint32_t pos = cells[i] & 0xFF;
            const TCell expected = pos < static_cast<std::uint32_t>(count)
                                       ? (cells[i] & 0xFFFFFF00u) | static_cast<TCell>(colours[pos])
                                       : (cells[i] & 0xFFFF0000u) | static_cast<TCell>(colours[0]);
            ASSERT_EQ(game[i], expected) << "cell " << i << " of word " << std::hex << cells[i];
        }
    }
}

}  // namespace
