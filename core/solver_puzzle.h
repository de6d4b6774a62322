// The solver's view of a TCrossword: its clues read as the clue matching of a played line reads
// them, and the player's cells.
#pragma once

#include <string>

#include "core/crossword.h"
#include "core/solver_propagation.h"

// Reads the clue bands of a loaded standard puzzle. False, with the reason, for a puzzle the
// solver cannot take (another kind, no grid).
bool ReadPuzzleLines(const TCrossword& puzzle, TPuzzleLines& lines, std::string& why);

// The matrix position of a grid cell the solver numbers row by row (a hint's cell, a cell that
// differs between two solutions).
TCellPos GridCellPos(const TCrossword& puzzle, std::int32_t index);

// The grid cells as the player has set them: an undecided cell may take every allowed value,
// a decided one only its own.
TCellGrid PlayerCells(const TCrossword& puzzle, const TPuzzleLines& lines);
