// TCellPos, a cell position in puzzle coordinates, and the area kinds of the matrix.
#pragma once

#include <cstdint>

// Which part of the matrix a position lies in; akNone only comes from the hit test.
enum TAreaKind : std::int16_t {
    akNone = 0,
    akCorner = 1,
    akGrid = 2,
    akColumnClues = 3,
    akRowClues = 4,
};

// Row 0 is the top row and column 0 the left column, clue bands included; (-1, -1) is no cell.
class TCellPos {
public:
    TCellPos() = default;
    TCellPos(std::int16_t r, std::int16_t c) : row(r), col(c) {}
    TCellPos(const TCellPos& other) = default;

    virtual TCellPos& operator=(const TCellPos& other) {
        row = other.row;
        col = other.col;
        return *this;
    }
    virtual bool operator==(const TCellPos& other) const {
        return row == other.row && col == other.col;
    }
    // Goes through the equality slot, so an override of it changes both.
    virtual bool operator!=(const TCellPos& other) const { return !(*this == other); }

    std::int16_t row = -1;
    std::int16_t col = -1;
};
