// FillPuzzleRow: one row of the cell matrix that a converted puzzle starts with.
#pragma once

#include <cstdint>
#include <vector>

#include "conv/puzzle_clues.h"

// Fills row, sized Cols() × 4, with the cell records of row r: the clues bottom-aligned in the
// top band and right-aligned in the left band, shorter lines led by empty clue cells, corner
// and playing-area cells undecided.
void FillPuzzleRow(const TPuzzleClues& clues, std::int32_t r, std::vector<std::uint8_t>& row);
