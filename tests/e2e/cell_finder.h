// Finding the puzzle's cells on a screenshot: the lattice of cells that show one colour.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// The centres of a block of cells: column centres left to right, row centres top to bottom.
struct CellLattice {
    std::vector<int> xs;
    std::vector<int> ys;

    Point Centre(int row, int col) const { return {xs.at(col), ys.at(row)}; }
};

// The cells of colour inside area: the screen row and the screen column with most pixels of that
// colour run through the block; along each, the runs of it (cells, with their lines between)
// give the centres. Of several groups of neighbouring runs the one with most cells counts.
CellLattice FindCells(const Screenshot& shot, const Rect& area, std::uint32_t colour);

// The sample puzzles' palette index as the screen shows it.
std::uint32_t PaletteRgb(int index);

}  // namespace e2e
