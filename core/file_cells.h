// A puzzle file's cells become the game's, in place, one word each: the file's first byte of a
// cell is a position in the colour table, the game's the colour itself. A position outside the
// table reads as the table's first colour, undecided and without a mark.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/crossword.h"

class TFileCells {
public:
    // colours: the table's colour values, count of them (at most 256).
    TFileCells(const std::int16_t* colours, std::int16_t count);
    void ToGameCells(TCell* cells, std::size_t count) const;

private:
    TCell colourOf[256];
    TCell keptBytes[256];
    std::int16_t colourCount;
};
