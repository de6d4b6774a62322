// Benchmark helper: a puzzle of the given size filled from a fixed random sequence, so every
// run measures the same cells.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "core/crossword.h"

// An n x n grid with clue bands of `fixed` lines: every cell one of colours, every clue cell a
// number in [lowest, lowest + span).
inline void BuildRandomPuzzle(TCrossword& p, std::int16_t n, std::int16_t fixed,
                              std::initializer_list<std::int16_t> colours, int lowest, int span) {
    TColourTable table(16);
    for (std::int16_t v : colours) table.Append(v);
    if (!p.InitGrid(static_cast<std::int16_t>(n + fixed), static_cast<std::int16_t>(n + fixed), fixed, fixed, &table))
        std::abort();
    const auto count = static_cast<std::uint32_t>(colours.size());
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7FFF; };
    for (std::int16_t r = 0; r < p.rows; ++r)
        for (std::int16_t c = 0; c < p.cols; ++c) {
            if (r < fixed && c < fixed) continue;
            p.SetColour(r, c, table[static_cast<std::int32_t>(next() % count)]);
            if (r < fixed || c < fixed)
                p.SetNumber(r, c, static_cast<std::int16_t>(lowest + static_cast<int>(next() % static_cast<std::uint32_t>(span))));
        }
}
