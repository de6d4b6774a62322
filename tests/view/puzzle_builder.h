// Small puzzles built in code for the view's tests: sizes, colour table, clue numbers.
#pragma once

#include <initializer_list>

#include "core/crossword.h"

// Fills puzzle (emptied first) with rows x cols cells, fixedRows clue rows and fixedCols clue
// columns, and the colour table; marks it loaded and unmodified.
inline void BuildPuzzle(TCrossword& puzzle, std::int16_t rows, std::int16_t cols, std::int16_t fixedRows,
                        std::int16_t fixedCols, std::initializer_list<std::int16_t> colours = {15, 0, 7}) {
    puzzle.Clear();
    TColourTable table(16);
    for (std::int16_t colour : colours) table.Append(colour);
    puzzle.InitGrid(rows, cols, fixedRows, fixedCols, &table);
    puzzle.isLoaded = 1;
    puzzle.isModified = 0;
}
